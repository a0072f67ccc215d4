#include <gtest/gtest.h>

#include <climits>

#include <QTemporaryDir>
#include <clocale>
#include <cmath>
#include <memory>
#include <string>
#include <thread>

#include "astro/CometTestSupport.h"
#include "astro/comets/CalcCometDetail.h"
#include "astro/comets/CometCatalogList.h"
#include "astro/comets/ParseCometLine.h"
#include "astro/algorithms/CAADate.h"
#include "astro/algorithms/CAAElliptical.h"
#include "astro/algorithms/CAANearParabolic.h"
#include "core/log/MzLog.h"

using namespace Telk;
using namespace comettest;

namespace {

const double kDeg = M_PI / 180;

// Parses every comet of the text; counts the malformed lines.
std::vector<CometOrbitalElements> parseAll(const std::string& text, int* malformed = nullptr)
{
    std::vector<CometOrbitalElements> result;
    std::FILE* f = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    CometOrbitalElements el;
    while (ParseCometLine(f, el, malformed))
        result.push_back(el);
    std::fclose(f);
    return result;
}

}  // namespace

TEST(ParseCometLineTest, ReadsTheFixedColumns)
{
    int malformed = 0;
    const auto comets = parseAll(kEncke + "\n" + kTsuchinshan + "\r\n", &malformed);
    ASSERT_EQ(comets.size(), 2u);
    EXPECT_EQ(malformed, 0);

    const CometOrbitalElements& encke = comets[0];
    EXPECT_DOUBLE_EQ(encke.T, CAADate(2023, 10, 22.5, true).Julian());
    EXPECT_DOUBLE_EQ(encke.q, 0.339390);
    EXPECT_DOUBLE_EQ(encke.e, 0.847096);
    EXPECT_DOUBLE_EQ(encke.w, 186.8513);
    EXPECT_DOUBLE_EQ(encke.omega, 334.1996);
    EXPECT_DOUBLE_EQ(encke.i, 11.3430);
    EXPECT_DOUBLE_EQ(encke.H, 11.5);
    EXPECT_DOUBLE_EQ(encke.K, 6.0);
    EXPECT_EQ(encke.name, "2P/Encke");

    EXPECT_EQ(comets[1].name, "C/2023 A3 (Tsuchinshan-ATLAS)");
    EXPECT_DOUBLE_EQ(comets[1].e, 1.000186);
    EXPECT_DOUBLE_EQ(comets[1].T, CAADate(2024, 9, 27.7372, 0, 0, 0, true).Julian());

    // The helper writes the same columns as the file.
    const auto built = parseAll(cometLine("0002P", 2023, 10, 22.5, 0.33939, 0.847096, 186.8513, 334.1996, 11.343, 11.5, 6.0, "2P/Encke"));
    ASSERT_EQ(built.size(), 1u);
    EXPECT_DOUBLE_EQ(built[0].T, encke.T);
    EXPECT_EQ(built[0].name, encke.name);
}

TEST(ParseCometLineTest, BadLinesAreSkippedAndCounted)
{
    std::string letters = kEncke;
    letters.replace(43, 3, "x.y");  // eccentricity
    std::string shifted = " " + kEncke;  // every field one column to the right
    std::string badMonth = kEncke;
    badMonth.replace(19, 2, "13");
    std::string noPerihelion = kEncke;
    noPerihelion.replace(30, 9, " 0.000000");
    const std::string truncated = kTsuchinshan.substr(0, 60);
    const std::string text = kEncke + "\n" + letters + "\n" + kTsuchinshan + "\n\n   \n" + shifted + "\n" + badMonth
        + "\n" + noPerihelion + "\n" + kEncke + "\n" + truncated;
    int malformed = 0;
    const auto comets = parseAll(text, &malformed);
    ASSERT_EQ(comets.size(), 3u);
    EXPECT_EQ(comets[0].name, "2P/Encke");
    EXPECT_EQ(comets[1].name, "C/2023 A3 (Tsuchinshan-ATLAS)");
    EXPECT_EQ(comets[2].name, "2P/Encke");
    EXPECT_EQ(malformed, 5);  // blank lines are not counted
}

TEST(ParseCometLineTest, NamesAndLongLines)
{
    // All-blank name, a line that ends right after the slope parameter, and
    // a very long line.
    const std::string blankName = cometLine("", 2030, 1, 1.0, 1.5, 0.5, 10, 20, 30, 12, 4, "");
    const std::string endsAfterK = blankName.substr(0, 100);
    const std::string longLine = cometLine("", 2030, 1, 1.0, 1.5, 0.5, 10, 20, 30, 12, 4, "Long") + std::string(5000, 'z');
    int malformed = 0;
    const auto comets = parseAll(blankName + "\n" + endsAfterK + "\n" + longLine + "\n" + kEncke, &malformed);
    ASSERT_EQ(comets.size(), 4u);
    EXPECT_EQ(malformed, 0);
    EXPECT_EQ(comets[0].name, "");
    EXPECT_EQ(comets[1].name, "");
    EXPECT_EQ(comets[2].name, "Long");
    EXPECT_EQ(comets[3].name, "2P/Encke");
}

// The eccentricity field may be written with an exponent. A value far
// beyond any comet's would overflow the near-parabolic solution and list the
// comet at a position that is not a number; hyperbolic orbits as the file
// has them (the most eccentric seen is below 4) are kept and placed.
TEST(ParseCometLineTest, EccentricitiesNoOrbitHasAreRefused)
{
    struct Case {
        const char* field;  // columns 42-49
        bool kept;
    };
    const Case cases[] = {
        {"1.000186", true}, {"3.356000", true}, {"99.99999", true}, {"100.0000", false},
        {"1.0E150 ", false}, {".100E186", false},
    };
    for (const Case& c : cases) {
        std::string line = kTsuchinshan;
        line.replace(41, 8, c.field);
        const auto comets = parseAll(line);
        ASSERT_EQ(comets.size(), c.kept ? 1u : 0u) << c.field;
        if (!c.kept)
            continue;
        const AstroObj obj = calcCometDetail(2460500.5, comets[0], 0.2, 0.8, 100.0);
        EXPECT_TRUE(std::isfinite(obj.rdj2000.coord1) && std::isfinite(obj.rdj2000.coord2)) << c.field;
        EXPECT_TRUE(std::isfinite(obj.rdjNow.coord1) && std::isfinite(obj.rdjNow.coord2)) << c.field;
    }
}

TEST(CalcCometDetailTest, PlaceMagnitudeAndTexts)
{
    const auto comets = parseAll(kEncke);
    ASSERT_EQ(comets.size(), 1u);
    const CometOrbitalElements& el = comets[0];
    const double jd = 2460250.5;  // 2023 November 3, near perihelion
    const double lon = 105 * kDeg;  // west
    const double lat = 40 * kDeg;
    const AstroObj obj = calcCometDetail(jd, el, lon, lat, 1600);

    CAAEllipticalObjectElements e;
    e.a = el.q / (1 - el.e);
    e.e = el.e;
    e.i = el.i;
    e.w = el.w;
    e.omega = el.omega;
    e.JDEquinox = 2451545.0;
    e.T = el.T;
    const CAAEllipticalObjectDetails d = CAAElliptical::Calculate(jd, e, false);
    EXPECT_NEAR(obj.rdj2000.coord1, d.AstrometricGeocentricRA * 15 * kDeg, 1e-12);
    EXPECT_NEAR(obj.rdj2000.coord2, d.AstrometricGeocentricDeclination * kDeg, 1e-12);
    // Of date: precession of about 24 years (some 20 arcminutes) plus a
    // parallax of a few arcseconds.
    const double sep = std::acos(std::sin(obj.rdjNow.coord2) * std::sin(obj.rdj2000.coord2)
                                 + std::cos(obj.rdjNow.coord2) * std::cos(obj.rdj2000.coord2)
                                       * std::cos(obj.rdjNow.coord1 - obj.rdj2000.coord1));
    EXPECT_GT(sep, 0.1 * kDeg);
    EXPECT_LT(sep, 0.5 * kDeg);

    const CAA3DCoordinate& h = d.HeliocentricRectangularEcliptical;
    const double r = std::sqrt(h.X * h.X + h.Y * h.Y + h.Z * h.Z);
    EXPECT_FLOAT_EQ(obj.vmag, static_cast<float>(11.5 + 5 * std::log10(d.AstrometricGeocentricDistance) + 15 * std::log10(r)));
    EXPECT_EQ(obj.name, "2P/Encke");
    EXPECT_EQ(obj.kind, 0);
    EXPECT_EQ(obj.values.size(), 3u);
    EXPECT_EQ(obj.valueLoc(AstroObjKey::PerihelionDistance), "0.339390");
    EXPECT_EQ(obj.valueLoc(AstroObjKey::Eccentricity), "0.847096");
    const std::string dist = obj.valueLoc(AstroObjKey::Distance);
    ASSERT_EQ(dist.size(), 6u) << dist;
    EXPECT_NEAR(std::stod(dist), d.AstrometricGeocentricDistance, 5e-5);
}

// A list of comets is placed for one moment, and what depends on the
// moment alone (the Sun's place, the sidereal time) is kept from one comet
// to the next: whatever was asked before on the thread, a comet is placed
// as on a thread that asked nothing before (to the bit), for either kind of
// orbit and for moments asked in turn.
TEST(CalcCometDetailTest, SameResultWhateverWasAskedBefore)
{
    const auto comets = parseAll(kEncke + "\n" + kTsuchinshan);
    ASSERT_EQ(comets.size(), 2u);
    const double lon = 105 * kDeg, lat = 40 * kDeg;
    const double moments[] = {2460250.5, 2460260.25, 2460250.5, 2460250.5 + 1e-9};
    auto onFreshThread = [&](double jd, const CometOrbitalElements& el) {
        AstroObj o;
        std::thread([&] { o = calcCometDetail(jd, el, lon, lat, 1600); }).join();
        return o;
    };
    for (double jd : moments) {
        for (const CometOrbitalElements& el : comets) {
            SCOPED_TRACE(testing::Message() << el.name << " " << jd);
            const AstroObj fresh = onFreshThread(jd, el);
            const AstroObj here = calcCometDetail(jd, el, lon, lat, 1600);
            EXPECT_EQ(here.rdjNow, fresh.rdjNow);
            EXPECT_EQ(here.rdj2000, fresh.rdj2000);
            EXPECT_EQ(here.vmag, fresh.vmag);
            EXPECT_EQ(here.values, fresh.values);
        }
    }
}

TEST(CalcCometDetailTest, TextsIgnoreTheUsersDecimalComma)
{
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 not installed";
    const auto comets = parseAll(kEncke);
    CometOrbitalElements el = comets.at(0);
    el.q = 0.5;
    const AstroObj obj = calcCometDetail(2460250.5, el, 0, 0, 0);
    std::setlocale(LC_ALL, "C");
    EXPECT_DOUBLE_EQ(comets[0].q, 0.339390);
    EXPECT_EQ(obj.valueLoc(AstroObjKey::PerihelionDistance), "0.500000");
    EXPECT_EQ(obj.valueLoc(AstroObjKey::Distance).find(','), std::string::npos);
}

TEST(CalcCometDetailTest, EccentricityChoosesTheSolution)
{
    CometOrbitalElements el;
    el.T = 2460300.5;
    el.q = 1.2;
    el.w = 100;
    el.omega = 200;
    el.i = 60;
    el.H = 8;
    el.K = 4;
    const double jd = 2460250.5;
    for (double e : {0.979999, 0.98, 1.0, 1.2}) {
        el.e = e;
        const AstroObj obj = calcCometDetail(jd, el, 0, 0, 0);
        CAANearParabolicObjectElements np;
        np.q = el.q;
        np.e = e;
        np.i = el.i;
        np.w = el.w;
        np.omega = el.omega;
        np.T = el.T;
        np.JDEquinox = 2451545.0;
        const double npRa = CAANearParabolic::Calculate(jd, np, false).AstrometricGeocentricRA * 15 * kDeg;
        if (e < 0.98) {
            CAAEllipticalObjectElements ee;
            ee.a = el.q / (1 - e);
            ee.e = e;
            ee.i = el.i;
            ee.w = el.w;
            ee.omega = el.omega;
            ee.T = el.T;
            ee.JDEquinox = 2451545.0;
            EXPECT_DOUBLE_EQ(obj.rdj2000.coord1, CAAElliptical::Calculate(jd, ee, false).AstrometricGeocentricRA * 15 * kDeg);
            EXPECT_NE(obj.rdj2000.coord1, npRa);
        } else {
            EXPECT_DOUBLE_EQ(obj.rdj2000.coord1, npRa) << e;
        }
        EXPECT_TRUE(std::isfinite(obj.vmag)) << e;
        EXPECT_TRUE(std::isfinite(obj.rdjNow.coord1)) << e;
    }
}

class CometCatalogListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        file = std::make_shared<FakeCometFile>(dir.filePath("CometEls.txt").toStdString());
        CLocation loc;
        loc.longitudeRad = -11.5 * kDeg;
        loc.latitudeRad = 48.1 * kDeg;
        loc.altitudeMeter = 520;
        list = std::make_unique<CometCatalogList>(astroClock, std::make_shared<FixedLocation>(loc), file, clock);
        list->loaded.append([this] { ++loadedCalls; });
    }

    struct AstroClockAt2024 : IAstroClock {
        long long unixMs() const override { return 1717243200000LL; }  // 2024-06-01 12:00 UTC
        double jd() const override { return 2460463.0; }
        ::time_t time_t() const override { return 1717243200; }
    };

    QTemporaryDir dir;
    std::shared_ptr<IAstroClock> astroClock = std::make_shared<AstroClockAt2024>();
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(1717243200000LL);
    std::shared_ptr<FakeCometFile> file;
    std::unique_ptr<CometCatalogList> list;
    int loadedCalls = 0;
};

TEST_F(CometCatalogListTest, TruncatedThirdLineGivesTwoComets)
{
    std::string lines = kEncke + "\n" + kTsuchinshan + "\n" + kEncke.substr(0, 57);
    file->write(lines);
    std::string log;
    const int sink = MzLogAddSink([&log](const char* line) { log += line; });
    const std::vector<AstroObj> comets = list->all();
    MzLogRemoveSink(sink);
    ASSERT_EQ(comets.size(), 2u);
    EXPECT_EQ(comets[0].name, "2P/Encke");
    EXPECT_EQ(comets[1].name, "C/2023 A3 (Tsuchinshan-ATLAS)");
    for (const AstroObj& c : comets) {
        EXPECT_TRUE(std::isfinite(c.rdjNow.coord1) && std::isfinite(c.rdjNow.coord2)) << c.name;
        EXPECT_GE(c.rdjNow.coord1, 0);
        EXPECT_LT(c.rdjNow.coord1, 2 * M_PI);
        EXPECT_TRUE(std::isfinite(c.vmag)) << c.name;
        EXPECT_GT(c.vmag, -5);
        EXPECT_LT(c.vmag, 40);
    }
    EXPECT_NE(log.find("skipped 1 malformed"), std::string::npos) << log;
    EXPECT_TRUE(list->useDsoVmagLimit());
}

// Each all() reads the file as it is now: the same bytes give the same
// comets (and the same note of lines left out), other bytes other comets.
TEST_F(CometCatalogListTest, EveryReadFollowsTheFile)
{
    file->write(kEncke + "\n" + kEncke.substr(0, 57));
    std::string log;
    const int sink = MzLogAddSink([&log](const char* line) { log += line; log += "\n"; });
    const std::vector<AstroObj> first = list->all();
    const std::vector<AstroObj> second = list->all();
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].name, "2P/Encke");
    EXPECT_EQ(second[0].rdjNow, first[0].rdjNow);
    file->write(kTsuchinshan + "\n" + kEncke);
    const std::vector<AstroObj> third = list->all();
    file->write("");
    const std::vector<AstroObj> fourth = list->all();
    MzLogRemoveSink(sink);
    ASSERT_EQ(third.size(), 2u);
    EXPECT_EQ(third[0].name, "C/2023 A3 (Tsuchinshan-ATLAS)");
    EXPECT_EQ(third[1].rdjNow, first[0].rdjNow);
    EXPECT_TRUE(fourth.empty());
    size_t notes = 0;
    for (size_t at = log.find("skipped 1 malformed"); at != std::string::npos; at = log.find("skipped 1 malformed", at + 1))
        ++notes;
    EXPECT_EQ(notes, 2u) << log;
}

TEST_F(CometCatalogListTest, NoFileGivesAnEmptyList)
{
    EXPECT_TRUE(list->all().empty());
    file->write("");
    EXPECT_TRUE(list->all().empty());
}

TEST_F(CometCatalogListTest, FreshForThreeDays)
{
    const long long now = clock->unixMs() / 1000;
    struct Case {
        long long ts;
        bool download;
    };
    const Case cases[] = {
        {now - 259200, false}, {now - 259201, true}, {now, false}, {now + 3600, false}, {0, true},
        // Stamps no download writes: the age would overflow; a download is due.
        {-1, true}, {LLONG_MIN, true}, {LLONG_MIN + 1, true},
    };
    for (const Case& c : cases) {
        file->tsSec = c.ts;
        file->downloadRequests = 0;
        loadedCalls = 0;
        list->loadAsync();
        EXPECT_EQ(file->downloadRequests, c.download ? 1 : 0) << now - c.ts;
        EXPECT_EQ(loadedCalls, c.download ? 0 : 1) << now - c.ts;
    }
    // A successful download announces the new file; the list is loaded then.
    loadedCalls = 0;
    file->fileChanged();
    EXPECT_EQ(loadedCalls, 1);
}

// Offline with an old file: the list shows the file it has instead of
// waiting for ever; a successful download loads once.
TEST_F(CometCatalogListTest, DownloadEndLoadsOnceWhetherItBroughtAFileOrNot)
{
    file->write(kEncke + "\n");
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "new file" : "failed download");
        loadedCalls = 0;
        list->loadAsync();
        EXPECT_EQ(loadedCalls, 0);
        file->finishDownload(ok);
        EXPECT_EQ(loadedCalls, 1);
        EXPECT_EQ(list->all().size(), 1u);
    }
    // A download the list did not ask for ends without a load.
    loadedCalls = 0;
    file->downloadAsync();
    file->finishDownload(false);
    EXPECT_EQ(loadedCalls, 0);
}

TEST_F(CometCatalogListTest, DestroyedListLeavesTheFileCallbacks)
{
    list.reset();
    file->fileChanged();  // must not reach the destroyed list
    EXPECT_TRUE(file->fileChanged.empty());
}
