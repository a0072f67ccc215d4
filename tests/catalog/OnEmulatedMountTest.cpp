// The catalogue's ways to the mount, end to end on the link's emulator in
// virtual time: a user's celestial and terrestrial object, the deep-sky
// search, identify around where the mount then points, and the camera
// programme's shutter.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QSignalSpy>
#include <atomic>
#include <cmath>
#include <string>
#include <mutex>

#include "catalog/CatalogSettings.h"
#include "catalog/CatalogTestSupport.h"
#include "catalog/camera/CameraControlList.h"
#include "catalog/database/AstroDatabase.h"
#include "catalog/search/IdentifyCatalogList.h"
#include "catalog/search/SearchDSO.h"
#include "catalog/userobj/MakeProfileList.h"
#include "catalog/userobj/ITaskProfile_CE.h"
#include "catalog/userobj/ITaskProfile_TE.h"
#include "core/math/Angles.h"
#include "mount/connect/WritableMountConnection.h"
#include "common/WaitUntil.h"
#include "mount/fakes/MountWorld.h"

using namespace Telk;
using Telk::Test::pollUntil;

namespace {

constexpr double kDeg = 0.017453292519943295;
constexpr double kArcmin = kDeg / 60.0;

// The emulator, remembering what reached its shutter-release port.
class ShutterRecordingEmulator : public EmulatorTelkDevice {
public:
    CmdRet setShutterOpen(bool open) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        commands_.push_back(open);
        return EmulatorTelkDevice::setShutterOpen(open);
    }
    std::vector<bool> commands()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return commands_;
    }

private:
    std::mutex mutex_;
    std::vector<bool> commands_;
};

class OnEmulatedMount : public ::testing::Test {
protected:
    void SetUp() override
    {
        mount = world.makeEmulatedMount(MountMode_::EQ, device);
        ASSERT_NE(mount, nullptr);
        connection->setMount(mount);
    }
    void TearDown() override { connection->setMount(nullptr); }

    // Starts a Go-To by `start` and waits until it ended at its target.
    bool goToEnds(const std::function<void()>& start)
    {
        auto result = std::make_shared<std::atomic<int>>(-1);
        mount->slewToDoneListeners.append([result](CmdRet r) { *result = r.ok() ? 1 : 0; });
        start();
        return pollUntil([&] { return result->load() != -1 && !mount->slewingTo(); }) && result->load() == 1;
    }
    // The declination of date the mount points at: a tracked star keeps it
    // while virtual time leaps on (its hour angle does not).
    double pointedDeclination()
    {
        const CmdResp<U_ASTRO_COORD> hd = mount->readHDObsv();
        EXPECT_TRUE(hd.isOk());
        return world.astroCalc->calcCoord({hd.value(), HDObsv}, RDJNow).coord.coord2;
    }
    // How far from `object` the mount points now.
    double separationFrom(const AstroObj& object)
    {
        const CmdResp<U_ASTRO_COORD> hd = mount->readHDObsv();
        EXPECT_TRUE(hd.isOk());
        return angularSeparation(world.astroCalc->calcCoord({hd.value(), HDObsv}, RDJNow).coord, object.rdjNow);
    }
    // Where the mount points, as the page reads it for a new object.
    std::unique_ptr<IUserObject> readCurrent(IUserObjectList& list)
    {
        std::unique_ptr<IUserObject> current(list.objectLoadCurrent());
        QSignalSpy loaded(current.get(), &IUserObject::loaded);
        current->loadCurrentAsync();
        EXPECT_TRUE(loaded.wait(10000));
        return current;
    }

    MountTest::MountWorld world;
    std::shared_ptr<ShutterRecordingEmulator> device = std::make_shared<ShutterRecordingEmulator>();
    std::shared_ptr<Mount> mount;
    std::shared_ptr<WritableMountConnection> connection = std::make_shared<WritableMountConnection>();
};

TEST_F(OnEmulatedMount, UserObjectsGoWhereTheyAreAndReadBackWhereTheMountPoints)
{
    const auto [celestial, terrestrial, camera] = makeProfileList(world.store, world.astroCalc, connection);

    // A J2000 position now at azimuth 200 degrees, altitude 50.
    const U_ASTRO_COORD ofDate = world.rdJNowAt(200 * kDeg, 50 * kDeg);
    const U_ASTRO_COORD j2000 = world.astroCalc->calcCoord({ofDate, RDJNow}, RDJ2000).coord;
    std::unique_ptr<IUserObject> star(celestial->objectLoadCurrent());
    auto* ce = qobject_cast<ITaskProfile_CE*>(star.get());
    ce->set_name("Garden star");
    ce->set_ra(j2000.coord1 / kDeg / 15);
    ce->set_dec(j2000.coord2 / kDeg);
    ce->set_isJ2000(true);
    ASSERT_TRUE(goToEnds([&] { star->startGoTo(); }));
    // The Go-To's listeners hear its end before the mount takes up tracking.
    EXPECT_TRUE(pollUntil([&] { return mount->trackingEnabled(); }));
    EXPECT_NEAR(pointedDeclination(), ofDate.coord2, 3 * kArcmin);

    std::unique_ptr<IUserObject> current = readCurrent(*celestial);
    auto* here = qobject_cast<ITaskProfile_CE*>(current.get());
    EXPECT_FALSE(here->isJ2000());
    EXPECT_NEAR(here->dec(), ofDate.coord2 / kDeg, 3.0 / 60);

    // Axis positions are driven to as they are, and stand there.
    std::unique_ptr<IUserObject> tower(terrestrial->objectLoadCurrent());
    auto* te = qobject_cast<ITaskProfile_TE*>(tower.get());
    te->set_name("Church tower");
    te->set_axis1(30.0);
    te->set_axis2(60.0);
    ASSERT_TRUE(goToEnds([&] { tower->startGoTo(); }));
    EXPECT_TRUE(pollUntil([&] { return !mount->trackingEnabled(); }));
    current = readCurrent(*terrestrial);
    auto* axes = qobject_cast<ITaskProfile_TE*>(current.get());
    EXPECT_NEAR(axes->axis1(), 30.0, 0.05);
    EXPECT_NEAR(axes->axis2(), 60.0, 0.05);
}

TEST_F(OnEmulatedMount, DeepSkySearchGoesToTheObjectAndIdentifyFindsItThere)
{
    auto language = std::make_shared<catalogtest::SwitchableLanguage>("en");
    auto database = std::make_shared<AstroDatabase>(
        language, std::make_shared<catalogtest::AssetFileUtil>(catalogtest::fixtureDb("small.sqlite")));
    auto settings =
        std::make_shared<CatalogSettings>(world.store, world.clock, world.altRange, world.astroCalc, world.sun);
    auto format = std::make_shared<catalogtest::PlainFormat>();
    SearchDSO search(database, world.clock, format, world.astroCalc, connection, settings);
    search.setDsoType(DeepSkyCatalog_::IdNgc);
    search.setNumberID(7000);
    ASSERT_TRUE(search.slewToOk());
    const AstroObj nebula = search.getAstroObj();
    ASSERT_TRUE(goToEnds([&] { search.startGoTo(); }));
    EXPECT_NEAR(pointedDeclination(), nebula.rdjNow.coord2, 3 * kArcmin);

    auto stars = std::make_shared<catalogtest::ScriptedRawList>();
    auto planets = std::make_shared<catalogtest::ScriptedRawList>();
    auto dso = std::make_shared<catalogtest::ScriptedRawList>();
    dso->objects = {nebula};
    IdentifyCatalogList identify(stars, planets, dso, world.astroCalc, format, nullptr, connection);
    // Virtual time runs on while other threads sleep and the emulator keeps
    // its hour angle, so the pointing drifts off the nebula: the separation
    // shown must lie between the ones read just before and just after.
    const double before = separationFrom(nebula);
    identify.refresh();
    identify.waitForMountReads();
    QCoreApplication::processEvents();
    const double after = separationFrom(nebula);
    ASSERT_EQ(identify.list().size(), 1u);
    EXPECT_EQ(identify.list()[0].a, "North America Nebula");
    const std::string shown = identify.list()[0].b;
    ASSERT_EQ(shown.substr(shown.size() - 2), "°");
    const double degrees = std::stod(shown);
    EXPECT_GE(degrees, std::floor(before / kDeg + 0.5)) << shown;
    EXPECT_LE(degrees, std::floor(after / kDeg + 0.5)) << shown;
}

TEST_F(OnEmulatedMount, CameraProgrammeOpensAndClosesTheShutterInOrder)
{
    QJsonObject root;
    root.insert("exp_groups", QJsonArray {QJsonObject {{"t_exposure", 1}, {"t_interval", 1}, {"n_cycles", 1}}});
    world.store->setRootObject(root);
    // Made while the mount is connected: its shutter is closed first.
    const auto [celestial, terrestrial, camera] = makeProfileList(world.store, world.astroCalc, connection);
    auto* programme = dynamic_cast<CameraControlList*>(camera.get());
    ASSERT_NE(programme, nullptr);
    QSignalSpy done(programme, &ICameraControlList::taskDone);
    programme->startTask();
    for (int tick = 0; tick < 40 && programme->isRunning(); ++tick)
        programme->tick();
    EXPECT_EQ(done.count(), 1);
    EXPECT_TRUE(pollUntil([&] { return device->commands().size() == 3; }));
    EXPECT_EQ(device->commands(), (std::vector<bool> {false, true, false}));
}

}  // namespace
