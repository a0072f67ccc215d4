/*
 * Checks PolarScopeInfo's three information rows and AppCore's cached settings against fakes. A
 * FakeAstroCalc fixes the Polaris clock angle, a FakeAstroClock fixes the time, Location2 holds
 * the longitude, and EchoFormat tags each formatted number with its operation. The fixture forces
 * TZ to UTC before each test and restores the earlier value, or its absence, afterwards, because
 * the local-time row follows the process zone. The AppCore tests build cores over a MemoryKVStore,
 * count its writes, and watch both the valueChanged callback list and the valueChanged_q signal.
 * Together they show that a setting is read from the store once and is written and announced only
 * when its value changes.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "astro/AstroTestSupport.h"
#include "astro/FakeAstroCalc.h"
#include "astro/settings/AppCore.h"
#include "astro/location/Location2.h"
#include "astro/polarscope/PolarScopeInfo.h"
#include "astro/format/QAstroFormat.h"
#include "astro/format/QAstroFormatSettings.h"

using namespace Telk;
using astrotest::FakeAstroCalc;
using astrotest::FakeAstroClock;
using astrotest::MemoryKVStore;

namespace {

// Formats each value as "<operation>:<value>" so a row shows which
// operation got which number.
class EchoFormat : public IAstroFormat {
public:
    // Records its argument in lastHours before formatting, so a test can check the number of hours
    // the local-time row received without comparing that row's text.
    std::string hour_00am(double hours) const override
    {
        lastHours = hours;
        return "hour:" + std::to_string(hours);
    }
    std::string pscopePos_00(double a) const override { return "pscope:" + std::to_string(a); }
    std::string longitude_00(double a) const override { return "long:" + std::to_string(a); }

    // The remaining operations return empty strings, so any row formatted by one of them shows no
    // text.
    std::string time_000(const std::tm&) const override { return {}; }
    std::string time_000tz(const std::tm&) const override { return {}; }
    std::string vmag(float) const override { return {}; }
    std::string rad_deg00(double) const override { return {}; }
    std::string ha_01(double) const override { return {}; }
    std::string ha_000(double) const override { return {}; }
    std::string haDec_000(U_ASTRO_COORD) const override { return {}; }
    std::string azAlt_0(U_ASTRO_COORD) const override { return {}; }
    std::string azAlt_00(U_ASTRO_COORD) const override { return {}; }
    std::string azAlt_000(U_ASTRO_COORD) const override { return {}; }
    std::string axis_000(U_ASTRO_COORD) const override { return {}; }
    std::string latitude_00(double) const override { return {}; }

    // Mutable because the formatting operations are const; it stays -1 until hour_00am is first
    // called.
    mutable double lastHours = -1;
};

class PolarScopeInfoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Local time of the rows follows the process's zone: make it UTC.
        savedTz_ = std::getenv("TZ") ? std::getenv("TZ") : "";
        // hadTz_ tells an unset TZ apart from one set to an empty string, so TearDown can unset it
        // again instead of leaving an empty zone behind.
        hadTz_ = std::getenv("TZ") != nullptr;
        setenv("TZ", "UTC", 1);
        // tzset makes the C library re-read TZ; without it, localtime could keep using the earlier
        // zone.
        tzset();
        // Longitude 0.25 rad and a Polaris clock angle of 1.5 rad give the first and third rows
        // values that the test recomputes through the same formatter.
        CLocation l = location->location();
        l.longitudeRad = 0.25;
        location->setLocation(l);
        calc->polarisClockRad = 1.5;
    }
    void TearDown() override
    {
        if (hadTz_)
            setenv("TZ", savedTz_.c_str(), 1);
        else
            unsetenv("TZ");
        // Re-read the restored zone so that later tests in the process see it.
        tzset();
    }

    // These read the display label and the formatted text of one row map; a missing key gives an
    // empty string.
    static QString field(const QVariantMap& row) { return row.value("field").toString(); }
    static QString value(const QVariantMap& row) { return row.value("fieldValue").toString(); }

    std::shared_ptr<FakeAstroCalc> calc = std::make_shared<FakeAstroCalc>();
    std::shared_ptr<EchoFormat> format = std::make_shared<EchoFormat>();
    std::shared_ptr<Location2> location = std::make_shared<Location2>(nullptr);
    // 2024-03-10 23:59:59 UTC
    std::shared_ptr<FakeAstroClock> clock = std::make_shared<FakeAstroClock>(1710115199000LL);

private:
    std::string savedTz_;
    bool hadTz_ = false;
};

TEST_F(PolarScopeInfoTest, RowsFromTheStartWithSecondsDropped)
{
    PolarScopeInfo info(calc, format, location, clock);
    // Expected values come from calling the same EchoFormat, so a match shows which operation and
    // which number reached each row.
    const QList<QVariantMap> rows = info.infoList();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(field(rows[0]), "Local longitude");
    EXPECT_EQ(value(rows[0]), QString::fromStdString(format->longitude_00(0.25)));
    EXPECT_EQ(field(rows[1]), "Local time");
    // The clock stands at 23:59:59 UTC; with the seconds dropped the hours are 23 + 59/60 =
    // 23.98333, not the 23.99972 that keeping the 59 seconds would give.
    EXPECT_DOUBLE_EQ(format->lastHours, 23 + 59 / 60.0);
    // The label is compared as written, trailing space included.
    EXPECT_EQ(field(rows[2]), "Polaris Position ");
    EXPECT_EQ(value(rows[2]), QString::fromStdString(format->pscopePos_00(1.5)));
}

TEST_F(PolarScopeInfoTest, HemisphereSwitchRebuildsAtOnceAndSameValueDoesNothing)
{
    PolarScopeInfo info(calc, format, location, clock);
    QSignalSpy northSpy(&info, &PolarScopeInfo::northChanged);
    QSignalSpy listSpy(&info, &PolarScopeInfo::infoListChanged);

    // The item starts in the north, so setting true again changes nothing and emits neither
    // signal.
    info.setNorth(true);
    EXPECT_EQ(northSpy.count(), 0);
    EXPECT_EQ(listSpy.count(), 0);

    // Switching to the south emits northChanged and rebuilds the list at once, with one
    // infoListChanged, without waiting for an update call.
    info.setNorth(false);
    EXPECT_EQ(northSpy.count(), 1);
    EXPECT_EQ(listSpy.count(), 1);
    const QList<QVariantMap> rows = info.infoList();
    ASSERT_EQ(rows.size(), 3);
    // In the south the third row is labelled Octans and carries no text.
    EXPECT_EQ(field(rows[2]), "Octans Position");
    EXPECT_EQ(value(rows[2]), "");

    // A refresh always announces, even when no text changed.
    info.update();
    info.update();
    // One emission comes from the hemisphere switch and one from each update, 1 + 2 = 3, and the
    // list is still three rows long.
    EXPECT_EQ(listSpy.count(), 3);
    EXPECT_EQ(info.infoList().size(), 3);
}

TEST(AppCoreTest, PolarScopeLightIsReadOnceAndSavedOnlyWhenChanged)
{
    auto store = std::make_shared<MemoryKVStore>();
    // The value is seeded before the core exists, so the first read comes from the store;
    // savesBefore includes this write, so later checks compare against it.
    store->saveDouble("pscope.light", 0.3);
    const int savesBefore = store->writeCount();

    AppCore core(store, nullptr);
    QSignalSpy spy(&core, &AppCore::valueChanged_q);
    int callbacks = 0;
    // valueChanged is a list of callbacks kept beside the Qt signal valueChanged_q; both must fire
    // on a change.
    core.valueChanged.append([&] { ++callbacks; });

    EXPECT_DOUBLE_EQ(core.pScopeLight(), 0.3);
    // Setting the value that is already cached causes no write and no announcement.
    core.setPScopeLight(0.3);
    EXPECT_EQ(store->writeCount(), savesBefore);
    EXPECT_EQ(spy.count(), 0);

    // A real change writes the new value under pscope.light and fires the signal and the callback
    // once each.
    core.setPScopeLight(0.7);
    EXPECT_EQ(store->loadDouble("pscope.light", -1), 0.7);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(callbacks, 1);

    // The cache answers after the first read, whatever the file says later.
    store->saveDouble("pscope.light", 0.1);
    EXPECT_DOUBLE_EQ(core.pScopeLight(), 0.7);

    // With nothing stored, the illuminator reads 0.0.
    AppCore fresh(std::make_shared<MemoryKVStore>(), nullptr);
    EXPECT_DOUBLE_EQ(fresh.pScopeLight(), 0.0);
}

}  // namespace

namespace {

// The gear-play settings behave like the illuminator's: read once, written
// and announced only when they change, each under its own key.
TEST(AppCoreTest, BacklashValuesAreCachedAndSavedUnderTheirKeys)
{
    // Each case pairs a store key with pointers to its AppCore getter and setter, so the same
    // checks run for all three backlash values.
    struct Case {
        const char* key;
        double (AppCore::*get)();
        void (AppCore::*set)(double);
    };
    const Case cases[] = {
        {"backlashDefault", &AppCore::backlashAxisDefault, &AppCore::setBacklashAxisDefault},
        {"backlash1", &AppCore::backlashAxis1, &AppCore::setBacklashAxis1},
        {"backlash2", &AppCore::backlashAxis2, &AppCore::setBacklashAxis2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        auto store = std::make_shared<MemoryKVStore>();
        // A core over an empty store reads 0.0 for the value.
        AppCore fresh(store, nullptr);
        EXPECT_EQ((fresh.*c.get)(), 0.0);

        store->saveDouble(c.key, 0.002);
        // A second core over the same store, built after the save, picks up 0.002 on its first
        // read.
        AppCore core(store, nullptr);
        QSignalSpy spy(&core, &AppCore::valueChanged_q);
        EXPECT_EQ((core.*c.get)(), 0.002);
        (core.*c.set)(0.002);
        EXPECT_EQ(spy.count(), 0);
        (core.*c.set)(0.004);
        EXPECT_EQ(spy.count(), 1);
        EXPECT_EQ(store->loadDouble(c.key, -1), 0.004);
        // The other values are untouched.
        for (const Case& other : cases) {
            if (other.key != c.key) {
                EXPECT_EQ((core.*other.get)(), 0.0) << other.key;
            }
        }
    }
}

}  // namespace

namespace {

// The backlash page's slider runs in arc-minutes up to half a degree.
TEST(AppCoreTest, BacklashTextInDegrees)
{
    auto format = std::make_shared<QAstroFormat>(std::make_shared<astrotest::FakeLanguageManager>(),
                                                 std::make_shared<QAstroFormatSettings>(nullptr));
    AppCore core(std::make_shared<MemoryKVStore>(), format);
    // One arc-minute in radians, about 2.909e-4; the getter takes radians and renders degrees with
    // two-digit minutes, so 30 arc-minutes reads 0°30′.
    const double arcmin = M_PI / 180 / 60;
    EXPECT_EQ(core.backlash_getText(0), QString::fromUtf8("0\u00b000\u2032"));
    EXPECT_EQ(core.backlash_getText(arcmin), QString::fromUtf8("0\u00b001\u2032"));
    EXPECT_EQ(core.backlash_getText(30 * arcmin), QString::fromUtf8("0\u00b030\u2032"));
    // Without a formatter the text is an empty QString rather than some fallback rendering.
    EXPECT_EQ(AppCore(nullptr, nullptr).backlash_getText(arcmin), QString()) << "no formatter";
}

}  // namespace
