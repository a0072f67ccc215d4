/*
 * Tests IdentifyCatalogList, which lists catalogue objects near a pointing taken from either the
 * device orientation sensor or the mount. Three ScriptedRawList catalogues (stars, planets and
 * deep-sky) feed it. ScriptedOriSensor queues each request so the test decides when, and with
 * what, it is answered; WritableMountConnection with a FakeMount supplies mount reads. The tests
 * cover the 20° radius and nearest-first order, stale answers being dropped, answers arriving
 * after destruction, rebuilding on retranslate without a new reading, and mount read errors.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <deque>

#include "catalog/CatalogTestSupport.h"
#include "catalog/search/IdentifyCatalogList.h"
#include "core/ui/LanguageManager.h"
#include "mount/connect/WritableMountConnection.h"
#include "mount/fakes/FakeMount.h"

using namespace Telk;
using namespace catalogtest;

namespace {

// An orientation sensor whose readings the test hands out.
class ScriptedOriSensor : public IOriSensor {
public:
    // Requests wait here in arrival order and answer() completes the oldest first, so a test can
    // answer a stale request before a fresh one.
    std::deque<Callback> waiting;
    void requestOne(Callback callback) override { waiting.push_back(std::move(callback)); }
    void answer(Nullable<U_ASTRO_COORD> reading)
    {
        // Pops before calling, so a callback that asks for another reading finds the queue already
        // updated; answer must only be called while a request waits.
        Callback cb = std::move(waiting.front());
        waiting.pop_front();
        cb(reading);
    }
    // The periodic and direct readings are not used by these tests and return empty values.
    void requestPeriodicUpdate(bool) override {}
    bool periodicUpdating() const override { return false; }
    Nullable<U_ASTRO_COORD> azAlt() override { return {}; }
    std::string azAltString() override { return {}; }
    QString qAzAltString() override { return {}; }
    Nullable<U_ASTRO_COORD> cameraAxis_azAlt() const override { return {}; }
};

// An object this many degrees north of the point (0, 0).
AstroObj northBy(std::string name, double deg, float vmag = 1.0f)
{
    AstroObj o;
    o.name = std::move(name);
    o.vmag = vmag;
    o.rdjNow = {0.0, deg * kDeg};
    return o;
}

class IdentifyTest : public ::testing::Test {
protected:
    std::shared_ptr<ScriptedRawList> stars = std::make_shared<ScriptedRawList>();
    std::shared_ptr<ScriptedRawList> planets = std::make_shared<ScriptedRawList>();
    std::shared_ptr<ScriptedRawList> dso = std::make_shared<ScriptedRawList>();
    std::shared_ptr<HandPlacedSky> sky = std::make_shared<HandPlacedSky>();
    std::shared_ptr<ScriptedOriSensor> sensor = std::make_shared<ScriptedOriSensor>();
    std::shared_ptr<WritableMountConnection> connection = std::make_shared<WritableMountConnection>();
    // Declared last, so it is built after every collaborator it shares with the fixture.
    IdentifyCatalogList identify {stars, planets, dso, sky, std::make_shared<PlainFormat>(), sensor, connection};

    // A refresh from the mount's pointing, up to its answer on this thread.
    void refreshFromTheMount()
    {
        // refresh starts the mount read, waitForMountReads blocks until it finishes, and
        // processEvents delivers the queued result to this thread before the test inspects the
        // list.
        identify.refresh();
        identify.waitForMountReads();
        QCoreApplication::processEvents();
    }
};

TEST_F(IdentifyTest, ObjectsWithinTwentyDegreesNearestFirst)
{
    // 20.0 is kept and 20.0001 dropped, so the limit is inclusive; the object at 90 lies far
    // outside.
    stars->objects = {northBy("five", 5), northBy("edge", 20.0), northBy("beyond", 20.0001)};
    planets->objects = {northBy("one", 1, -2.5f)};
    dso->objects = {northBy("twelve", 12, 6.3f), northBy("far", 90), northBy("unmeasured", 15, AstroObj::kNoVmag)};
    const IdentifyCatalogList::Found found = identify.receivedUpdatedTarget({0, 0});
    // Rows sort by distance across all three catalogues: planet at 1°, star at 5°, DSOs at 12° and
    // 15°, star at 20°. The kNoVmag object shows an empty magnitude text.
    std::vector<AstroListUIItem> expected {
        {"one", "1°", "Solar System", "Magnitude -2.5", true},
        {"five", "5°", "Star", "Magnitude 1.0", true},
        {"twelve", "12°", "DSO", "Magnitude 6.3", true},
        {"unmeasured", "15°", "DSO", "", true},
        {"edge", "20°", "Star", "Magnitude 1.0", true},
    };
    EXPECT_EQ(found.rows, expected);
    ASSERT_EQ(found.candidates.size(), 5u);
    EXPECT_EQ(found.candidates[0].kind, IdObjType::SolarSystem);
    EXPECT_EQ(found.candidates[2].kind, IdObjType::DSO);
    // A kind value outside the enum gives empty text.
    EXPECT_EQ(IdentifyCatalogList::kindText(static_cast<IdObjType>(7)), "");
}

TEST_F(IdentifyTest, DeviceOrientationGivesThePointingAndTheList)
{
    stars->objects = {northBy("Polaris-like", 3)};
    sky->j2000ToNow = [](U_ASTRO_COORD c) { return c; };
    QSignalSpy listChanged(&identify, &IIdentifyCatalogList::listChanged);
    QSignalSpy settingChanged(&identify, &IIdentifyCatalogList::settingChanged);
    // Turning device orientation on emits settingChanged once and requests exactly one reading;
    // until it is answered the list stays empty.
    identify.setUseDeviceOri(true);
    EXPECT_EQ(settingChanged.count(), 1);
    ASSERT_EQ(sensor->waiting.size(), 1u);
    EXPECT_TRUE(identify.list().empty());

    // The hand-placed sky reads the device's azimuth/altitude as the
    // position of date.
    sensor->answer(U_ASTRO_COORD {0.0, 1 * kDeg});
    EXPECT_EQ(identify.azAlt(), "az 0 alt 1");
    EXPECT_EQ(identify.raDec(), "0/1");
    ASSERT_EQ(identify.list().size(), 1u);
    // The object at 3° seen from altitude 1° is listed at 2°.
    EXPECT_EQ(identify.list()[0].b, "2°");
    EXPECT_EQ(identify.getAstroObj(0).name, "Polaris-like");
    // Indexes past either end give an empty object.
    EXPECT_EQ(identify.getAstroObj(1).name, "");
    EXPECT_EQ(identify.getAstroObj(-1).name, "");
    EXPECT_EQ(listChanged.count(), 2);  // cleared, then filled

    // No reading: nothing changes. Same setting: no refresh.
    identify.refresh();
    sensor->answer({});
    EXPECT_TRUE(identify.list().empty());
    identify.setUseDeviceOri(true);
    // Setting the value it already has makes no sensor request.
    EXPECT_TRUE(sensor->waiting.empty());
}

// After a change of language the shown list is made again for the same
// pointing, without reading anything: the kinds and labels in the new
// language, the names as the catalogues now give them.
TEST_F(IdentifyTest, TheShownListFollowsALanguageChange)
{
    QSignalSpy listChanged(&identify, &IIdentifyCatalogList::listChanged);
    identify.retranslate();
    EXPECT_EQ(listChanged.count(), 0) << "nothing identified yet";

    stars->objects = {northBy("Polaris", 3)};
    sky->j2000ToNow = [](U_ASTRO_COORD c) { return c; };
    identify.setUseDeviceOri(true);
    sensor->answer(U_ASTRO_COORD {0.0, 1 * kDeg});
    ASSERT_EQ(identify.list().size(), 1u);

    // This translator doubles every translated text, so the bracketed doubles below show that kind
    // and label went through translation while the name came straight from the catalogue.
    LanguageManager::DoubleLengthTranslator otherLanguage;
    QCoreApplication::installTranslator(&otherLanguage);
    stars->objects = {northBy("Nordstern", 3)};
    listChanged.clear();
    identify.retranslate();
    // The translator is removed before the checks, so the rebuilt list must keep the texts made
    // during retranslate.
    QCoreApplication::removeTranslator(&otherLanguage);

    EXPECT_EQ(listChanged.count(), 1);
    EXPECT_TRUE(sensor->waiting.empty()) << "no new reading";
    EXPECT_EQ(identify.azAlt(), "az 0 alt 1");
    const std::vector<AstroListUIItem> expected {{"Nordstern", "2°", "[Star Star]", "[Magnitude Magnitude] 1.0", true}};
    EXPECT_EQ(identify.list(), expected);
    EXPECT_EQ(identify.getAstroObj(0).name, "Nordstern");
}

TEST_F(IdentifyTest, AnswerToAnOlderRefreshIsDropped)
{
    stars->objects = {northBy("near", 2)};
    identify.setUseDeviceOri(true);
    identify.refresh();
    // Two requests are now pending, and only the answer to the latest refresh may fill the list.
    ASSERT_EQ(sensor->waiting.size(), 2u);
    sensor->answer(U_ASTRO_COORD {0.0, 0.0});  // the first, stale
    EXPECT_TRUE(identify.list().empty());
    sensor->answer(U_ASTRO_COORD {0.0, 0.0});
    EXPECT_EQ(identify.list().size(), 1u);
}

TEST_F(IdentifyTest, AnswerAfterTheListIsGoneReachesNothing)
{
    auto shortLived = std::make_unique<IdentifyCatalogList>(stars, planets, dso, sky, std::make_shared<PlainFormat>(),
                                                            sensor, connection);
    shortLived->setUseDeviceOri(true);
    // The sensor still holds the callback from the destroyed list, so this answer exercises that
    // path.
    shortLived.reset();
    sensor->answer(U_ASTRO_COORD {0.0, 0.0});  // must not touch the destroyed list
    SUCCEED();
}

TEST_F(IdentifyTest, MountPointingGivesTheListAndAFailedReadAnError)
{
    stars->objects = {northBy("near", 3), northBy("far", 30)};
    QSignalSpy readError(&identify, &IIdentifyCatalogList::readError);

    // No mount: nothing listed, nothing reported.
    refreshFromTheMount();
    EXPECT_TRUE(identify.list().empty());
    EXPECT_EQ(readError.count(), 0);

    auto mount = std::make_shared<MountTest::FakeMount>();
    connection->setMount(mount);
    // A mount that answers with no position counts as one failed read: readError fires once and
    // the list stays empty.
    mount->answerReads({}, {});
    refreshFromTheMount();
    EXPECT_TRUE(identify.list().empty());
    EXPECT_EQ(readError.count(), 1);

    // The hand-placed sky reads the observed hour angle/declination as the
    // position of date and as the azimuth/altitude.
    mount->answerReads(U_ASTRO_COORD {0.0, 0.0}, {});
    refreshFromTheMount();
    EXPECT_EQ(readError.count(), 1);
    EXPECT_EQ(identify.azAlt(), "az 0 alt 0");
    EXPECT_EQ(identify.raDec(), "0/0");
    ASSERT_EQ(identify.list().size(), 1u);
    EXPECT_EQ(identify.list()[0].a, "near");
    EXPECT_EQ(identify.getAstroObj(0).name, "near");
}

TEST_F(IdentifyTest, OnlyTheLatestRefreshFromTheMountIsShown)
{
    stars->objects = {northBy("near", 3)};
    auto mount = std::make_shared<MountTest::FakeMount>();
    mount->answerReads(U_ASTRO_COORD {0.0, 0.0}, {});
    connection->setMount(mount);
    QSignalSpy listChanged(&identify, &IIdentifyCatalogList::listChanged);
    // Two refreshes start before any answer is processed. Both reads reach the mount and each
    // refresh clears the list, but only the latest result fills it.
    identify.refresh();
    refreshFromTheMount();
    EXPECT_EQ(mount->reads(), 2);
    EXPECT_EQ(listChanged.count(), 3);  // two clears, one list
    EXPECT_EQ(identify.list().size(), 1u);
}

}  // namespace
