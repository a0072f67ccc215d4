// The connection holder, the mount factory and its session, and the
// composition of the whole connection.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QThread>
#include <atomic>
#include <cmath>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/LogCapture.h"
#include "common/TestAngles.h"
#include "link/connect/ConnectionType.h"
#include "link/fakes/FakeController.h"
#include "link/emulator/EmulatorMountAxis.h"
#include "mount/connect/MountConnectionFactory.h"
#include "mount/emulator/EmTelkMCommand.h"
#include "mount/fakes/SessionRig.h"
#include "mount/fakes/SimulatedController.h"

using namespace Telk;
using namespace Telk::MountTest;
using Telk::Test::pollUntil;
using namespace Telk::Test::Angles;

namespace {

// A planner is only ever held, never called, by the holder.
std::shared_ptr<IWMProgrammerPlanner> fakePlanner(int tag)
{
    return std::shared_ptr<IWMProgrammerPlanner>(reinterpret_cast<IWMProgrammerPlanner*>(tag), [](auto*) {});
}

// The connection composed as the application composes it, over the world's
// links, with no broadcast leaving loopback.
MountConnectionFactory_Deps connectionDeps(MountWorld& w)
{
    MountConnectionFactory_Deps deps;
    deps.mainDeps = w.deps;
    deps.timeoutForwarder = std::make_shared<ConverserTimeoutForwarder>();
    deps.mountModePopup = std::make_shared<MountModePopupStub>();
    deps.wifiFactory = std::make_shared<RecordingWifiFactory>();
    deps.broadcaster = std::make_shared<NoBroadcaster>();
    deps.accessPoint = UdpRemoteHost{"127.0.0.43", "127.0.0.255"};
    return deps;
}

}  // namespace

TEST(WritableMountConnection, ChangesAreAnnouncedOnceAndTheDisconnectClearsBoth)
{
    MountWorld w;
    WritableMountConnection c;
    QSignalSpy mountSpy(&c, &IMountConnection::mountChanged_q);
    QSignalSpy wifiSpy(&c, &IMountConnection::wifiChanged_q);
    int listeners = 0;
    c.mountChangedListeners.append([&] { ++listeners; });

    std::shared_ptr<IMount> m = w.makeEmulatedMount(MountMode_::EQ);
    c.setMount(m);
    c.setMount(m);
    EXPECT_EQ(mountSpy.count(), 1);
    EXPECT_EQ(listeners, 1);
    EXPECT_TRUE(c.connected());

    c.setWifi(fakePlanner(1), "first");
    c.setWifi(fakePlanner(1), "second");  // the same planner: the text stays
    EXPECT_EQ(c.wifiHost(), "first");
    EXPECT_TRUE(c.hasWifi());
    EXPECT_EQ(wifiSpy.count(), 1);

    int interruptions = 0;
    std::shared_ptr<IMount> handedOver;
    c.interruptionListeners.append([&](const std::shared_ptr<IMount>& dropped) {
        ++interruptions;
        handedOver = dropped;
    });
    c.interruptionDisconnect();
    EXPECT_FALSE(c.connected());
    EXPECT_FALSE(c.hasWifi());
    EXPECT_EQ(c.wifiHost(), "");
    EXPECT_EQ(mountSpy.count(), 2);
    EXPECT_EQ(wifiSpy.count(), 2);
    EXPECT_EQ(interruptions, 1);
    // The session is handed the mount dropped, to let it go.
    EXPECT_EQ(handedOver.get(), m.get());
    handedOver.reset();

    // Without a planner only the mount's change is told.
    c.setMount(m);
    c.interruptionDisconnect();
    EXPECT_EQ(mountSpy.count(), 4);
    EXPECT_EQ(wifiSpy.count(), 2);
}

// A mount given up on another thread (a link's, a task's) is released on
// the holder's thread, where its destructor may join its worker.
TEST(WritableMountConnection, AMountGivenUpElsewhereIsReleasedOnTheHoldersThread)
{
    MountWorld w;
    auto c = std::make_shared<WritableMountConnection>();
    {
        std::shared_ptr<IMount> m = w.makeEmulatedMount(MountMode_::EQ);
        c->setMount(m);
    }
    QPointer<IMount> held = c->mount();
    QThread* releasedOn = nullptr;
    QObject::connect(held.data(), &QObject::destroyed, [&] { releasedOn = QThread::currentThread(); });
    std::thread([&] { c->setMount(nullptr); }).join();
    EXPECT_FALSE(held.isNull());
    QCoreApplication::processEvents();
    EXPECT_TRUE(held.isNull());
    EXPECT_EQ(releasedOn, QCoreApplication::instance()->thread());
}

// The holder relays the mount's position, Go-To state, tracking and
// manual-slew direction, so readers need not follow each new mount; a mount
// it gave up is no longer heard.
TEST(WritableMountConnection, RelaysTheChangesOfTheMountItHolds)
{
    MountWorld w;
    WritableMountConnection c;
    auto m = w.makeEmulatedMount(MountMode_::EQ);
    c.setMount(m);
    QSignalSpy position(&c, &IMountConnection::positionChanged);
    QSignalSpy goTo(&c, &IMountConnection::slewToStateChanged);
    QSignalSpy tracking(&c, &IMountConnection::trackingChanged);
    QSignalSpy direction(&c, &IMountConnection::slewDirectionChanged);
    const auto changeEverything = [&] {
        m->readMountAxis();
        m->slewToStateListeners();
        m->trackingListeners();
        m->slewDirectionListeners();
        QCoreApplication::processEvents();
    };
    changeEverything();
    EXPECT_GE(position.count(), 1);
    EXPECT_EQ(goTo.count(), 1);
    EXPECT_EQ(tracking.count(), 1);
    EXPECT_EQ(direction.count(), 1);
    c.setMount(nullptr);
    changeEverything();
    EXPECT_EQ(goTo.count(), 1);
    EXPECT_EQ(tracking.count(), 1);
    EXPECT_EQ(direction.count(), 1);
}

TEST(MountFactory, TheEmulatorIsRecognisedByItsMissingConverser)
{
    MountWorld w;
    // The stored Go-To speed of the emulator is not read: always 10°/s.
    w.store->saveDouble("test.emulator_slewto_dps", 1.0);
    auto made = MountFactory(w.deps).make(MountMode_::EQ, nullptr, std::make_shared<EmulatorTelkDevice>(),
                                          w.perMountData);
    ASSERT_NE(made.mount, nullptr);
    made.session->setConnected(true);
    auto axis = std::dynamic_pointer_cast<EmulatorMountAxis>(w.connectedAxis->get());
    ASSERT_NE(axis, nullptr);
    ASSERT_NE(w.connectedDevice->get(), nullptr);

    ASSERT_TRUE(axis->initRead(false).ok());
    ASSERT_TRUE(axis->setAxisPosition(AXIS2, 0.0).ok());
    ASSERT_TRUE(axis->axisSlewTo(AXIS2, 1.0).ok());
    w.clock->advance(1000);
    EXPECT_NEAR(axis->updateAxisPosition(AXIS2).value().position, 10 * kDeg, 1e-9);

    made.session->setConnected(false);
    EXPECT_EQ(w.connectedAxis->get(), nullptr);
    EXPECT_EQ(w.connectedDevice->get(), nullptr);
    // Dropping the session leaves the holders alone.
    made.session->setConnected(true);
    made.session.reset();
    EXPECT_NE(w.connectedAxis->get(), nullptr);
}

// The composition of a connection: one thread-context cancellable in both
// roles, and a session that connects the emulated mount through it.
TEST(MakeMountConnection, BuildsOneCancellableAndConnectsTheEmulator)
{
    MountWorld w;
    w.deps->cancellable = nullptr;
    w.deps->threadContext = nullptr;
    w.connectionSettings->setType(ConnectionType_::Emulator);
    w.connectionSettings->setDualModeChoice(DualModeChoice_::UseAZ);
    const MountConnectionPair made = makeMountConnection(connectionDeps(w));

    ASSERT_NE(w.deps->cancellable, nullptr);
    EXPECT_EQ(dynamic_cast<void*>(w.deps->cancellable.get()), dynamic_cast<void*>(w.deps->threadContext.get()));

    made.connectable->startSession();
    // The session publishes the mount, then reports itself connected.
    ASSERT_TRUE(pollUntil([&] {
        QCoreApplication::processEvents();
        return made.mountConnection->connected() && made.connectable->statusText() == "Connected";
    }));
    EXPECT_EQ(made.mountConnection->mount()->mountMode(), MountMode_::AZ);
    // The status may read Connected while the worker still publishes the
    // mount: a Disconnect then is carried out once it is published.
    made.connectable->startNextAction();
    EXPECT_TRUE(pollUntil([&] {
        QCoreApplication::processEvents();
        return !made.mountConnection->connected() && made.connectable->statusText() == "Disconnected";
    }));
}

// The serial line hangs up as the link is set up, while its baud rate is
// found, before any mount is built, with the connection composed as the
// application composes it: its one helper passes on what the serial helper
// tells. The connect ends "Cannot Connect" with no failure of its own, no
// mount is published, and the user is told the loss once, in the words of a
// controller that does not answer (the telescope may still move).
TEST(MakeMountConnection, ALineThatHangsUpAsTheLinkIsSetUpIsToldAsTheControllersLoss)
{
    MountWorld w;
    w.connectionSettings->setType(ConnectionType_::Serial);
    w.connectionSettings->setDualModeChoice(DualModeChoice_::UseEQ);
    w.connectionSettings->setReadTimeoutMs_other(10000);
    Telk::Test::FakePtyController line;
    SimulatedController controller(line, SimulatedController::realController());
    w.connectionSettings->setSerialPortName(line.slavePath());
    // The first frame the link sends, to find the baud rate, finds the line
    // gone.
    line.hangUpAtFrame(1);

    // What the user is told, from whatever thread; goes after the session.
    std::mutex mutex;
    std::vector<std::string> losses;
    std::atomic<bool> published{false};

    const MountConnectionPair made = makeMountConnection(connectionDeps(w));
    QObject::connect(made.connectable.get(), &IConnectable::controllerLostOnConnect, made.connectable.get(),
                     [&](const QString& text) {
                         std::lock_guard<std::mutex> lock(mutex);
                         losses.push_back(text.toStdString());
                     });
    const auto lossesTold = [&] {
        std::lock_guard<std::mutex> lock(mutex);
        return losses;
    };
    made.mountConnection->mountChangedListeners.append([&published, connection = made.mountConnection.get()] {
        if (connection->connected())
            published = true;
    });

    Telk::Test::LogCapture log;
    made.connectable->startSession();
    const bool told = pollUntil([&] {
        QCoreApplication::processEvents();
        return made.connectable->statusText() == "Cannot Connect" && !lossesTold().empty();
    });
    // Whatever else the helper or the session might still tell.
    QCoreApplication::processEvents();
    EXPECT_TRUE(line.hungUp());
    EXPECT_TRUE(log.contains("SerialConnectableHelper: the line hung up while the baud rate was set up"));
    ASSERT_TRUE(told) << "status \"" << made.connectable->statusText().toStdString() << "\", detail \""
                      << made.connectable->statusDetailText().toStdString() << "\"";
    EXPECT_EQ(made.connectable->statusDetailText().toStdString(), "");
    EXPECT_EQ(lossesTold(), std::vector<std::string>{Mount::lossMessage(ControllerWatch::Loss::NotAnswering)});
    EXPECT_FALSE(published.load());
    EXPECT_FALSE(made.mountConnection->connected());
}
