// The camera programme on the mount connection: commands reach whichever
// mount is connected, and mounts that come and go are announced on the
// programme's thread even when the connect session changes them elsewhere.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QThread>
#include <thread>

#include "catalog/camera/CameraControlList.h"
#include "catalog/camera/MountCameraShutter.h"
#include "catalog/camera/TaskProfileJSON_Camera.h"
#include "catalog/camera/TaskProfile_Camera_Factory.h"
#include "common/MemoryKVStore.h"
#include "mount/connect/WritableMountConnection.h"
#include "mount/fakes/FakeMount.h"

using namespace Telk;
using MountTest::FakeMount;

namespace {

// The shutter commands the mount was given, in order: true opens.
std::vector<bool> shutterCommands(FakeMount& mount)
{
    std::vector<bool> out;
    for (const std::string& call : mount.callsOf("setShutterOpenAsync("))
        out.push_back(call == "setShutterOpenAsync(true)");
    return out;
}

class MountCameraShutterTest : public ::testing::Test {
protected:
    std::shared_ptr<WritableMountConnection> connection = std::make_shared<WritableMountConnection>();
    std::shared_ptr<MountCameraShutter> shutter = std::make_shared<MountCameraShutter>(connection);

    // As the connect session does: from a thread of its own.
    void connectFromElsewhere(std::shared_ptr<IMount> mount)
    {
        std::thread session([&] { connection->setMount(mount); });
        session.join();
        QCoreApplication::processEvents();
    }
};

TEST_F(MountCameraShutterTest, CommandsGoToTheConnectedMountInOrder)
{
    EXPECT_FALSE(shutter->connected());
    shutter->setShutterOpenAsync(true);  // nowhere to go

    QThread* announcedOn = nullptr;
    int announcements = 0;
    shutter->connectionChanged.append([&] {
        announcedOn = QThread::currentThread();
        ++announcements;
    });
    auto mount = std::make_shared<FakeMount>();
    connectFromElsewhere(mount);
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(announcedOn, QThread::currentThread());
    EXPECT_TRUE(shutter->connected());

    shutter->setShutterOpenAsync(true);
    shutter->setShutterOpenAsync(false);
    EXPECT_EQ(shutterCommands(*mount), (std::vector<bool> {true, false}));
}

TEST_F(MountCameraShutterTest, AProgrammeStoppedByALostLinkClosesTheShutterOfTheNextMount)
{
    auto store = std::make_shared<MemoryKVStore>();
    QJsonObject root;
    root.insert("exp_groups", QJsonArray {QJsonObject {{"t_exposure", 30}, {"t_interval", 2}, {"n_cycles", 1}}});
    store->setRootObject(root);
    CameraControlList programme(
        std::make_shared<TaskProfileJSON_Camera>(std::make_shared<TaskProfile_Camera_Factory>()), store, shutter);

    auto first = std::make_shared<FakeMount>();
    connectFromElsewhere(first);
    EXPECT_EQ(shutterCommands(*first), (std::vector<bool> {false}));  // closed as it comes
    programme.startTask();
    programme.tick();
    EXPECT_EQ(shutterCommands(*first), (std::vector<bool> {false, true}));

    connection->interruptionDisconnect();
    QCoreApplication::processEvents();
    programme.tick();
    EXPECT_FALSE(programme.isRunning());

    auto second = std::make_shared<FakeMount>();
    connectFromElsewhere(second);
    EXPECT_EQ(shutterCommands(*second), (std::vector<bool> {false}));
    EXPECT_EQ(shutterCommands(*first), (std::vector<bool> {false, true}));
}

}  // namespace
