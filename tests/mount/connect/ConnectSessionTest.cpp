// The connect session: mode detection and the mode question, the mount's
// identity, cancel, disconnect and the time-out disconnect.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <atomic>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "common/LogCapture.h"
#include "link/connect/ConnectionType.h"
#include "link/connect/DualModeChoice.h"
#include "mount/fakes/SessionRig.h"

using namespace Telk;
using namespace Telk::MountTest;

namespace {

DeviceSetupFinishedData setupWith(std::shared_ptr<ITelkDevice> device)
{
    DeviceSetupFinishedData d;
    d.device = std::move(device);
    return d;
}

struct ScriptedRig : SessionRig {
    ScriptedRig() : SessionRig([](MountWorld&) { return std::make_shared<ScriptedHelper>(); }) {}
    ScriptedHelper& scripted() { return static_cast<ScriptedHelper&>(*helper); }
    // Starts a session and hands over a device.
    void connectWith(std::shared_ptr<ITelkDevice> device)
    {
        session->startSession();
        scripted().finish(setupWith(std::move(device)));
        settle();
    }
};

// A second mount comes through its own identity: the emulator's is
// version FF FF FF.
const MountIdentity kRealMount = [] {
    MountIdentity id;
    id.mcVersion = {0x03, 0x27, 0x10};
    id.mountMode = MountMode_::EQ;
    id.kindCode = 3;
    return id;
}();

}  // namespace

TEST(ConnectSession, TheModeComesFromTheMountOrFromTheUser)
{
    struct Case {
        const char* what;
        unsigned char modelCode;
        bool dualMode;
        DualModeChoice_::E choice;
        ConnectionType_::E link;
        MountMode_::E mode;
        int kindCode;
    };
    const Case cases[] = {
        {"single mode, code 0x80", 0x80, false, DualModeChoice_::PromptMode, ConnectionType_::UDP, MountMode_::AZ, 2},
        {"single mode, code 0x7F", 0x7F, false, DualModeChoice_::PromptMode, ConnectionType_::UDP, MountMode_::EQ, 3},
        {"both modes, use EQ", 0x10, true, DualModeChoice_::UseEQ, ConnectionType_::Emulator, MountMode_::EQ, 6},
        {"both modes, use AZ", 0x10, true, DualModeChoice_::UseAZ, ConnectionType_::Emulator, MountMode_::AZ, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedRig r;
        r.world.connectionSettings->setDualModeChoice(c.choice);
        r.world.connectionSettings->setType(c.link);
        r.connectWith(std::make_shared<ScriptedModeDevice>(c.modelCode, c.dualMode));
        ASSERT_TRUE(r.waitConnected());
        EXPECT_EQ(r.questions(), 0);
        EXPECT_EQ(r.connection->mount()->mountMode(), c.mode);
        EXPECT_EQ(r.world.perMountData->mountIdentity().mountMode, c.mode);
        EXPECT_EQ(r.world.perMountData->mountIdentity().kindCode, c.kindCode);
        EXPECT_EQ(r.sessionsDone(), 1);
        EXPECT_EQ(r.session->nextActionText(), "Disconnect");
        EXPECT_FALSE(r.session->busy());
        // The connected axis and device are published while connected.
        EXPECT_NE(r.world.connectedAxis->get(), nullptr);
        EXPECT_NE(r.world.connectedDevice->get(), nullptr);
    }
}

// A mount that can do both asks the user (off the pages' thread); the
// answer connects it, a dismissed question leaves the session open.
TEST(ConnectSession, TheModeQuestionIsAskedAndAnswered)
{
    {
        ScriptedRig r;
        r.connectWith(std::make_shared<ScriptedModeDevice>(0x10, true));
        ASSERT_EQ(r.questions(), 1);
        EXPECT_FALSE(r.questionOnMainThread());
        r.question->setResult(QVariant(static_cast<int>(MountMode_::AZ)));
        ASSERT_TRUE(r.waitConnected());
        EXPECT_EQ(r.connection->mount()->mountMode(), MountMode_::AZ);
    }
    {
        ScriptedRig r;
        r.connectWith(std::make_shared<ScriptedModeDevice>(0x10, true));
        ASSERT_EQ(r.questions(), 1);
        r.question->setResult(QVariant());
        r.settle();
        EXPECT_EQ(r.lastStatus(), SessionRig::Status(false, "Cannot Connect", ""));
        EXPECT_FALSE(r.connection->connected());
        EXPECT_EQ(r.sessionsDone(), 0);
        // A late second answer finds no question.
        r.question->setResult(QVariant(static_cast<int>(MountMode_::EQ)));
        r.settle();
        EXPECT_FALSE(r.connection->connected());
    }
}

// The pop-up shows the outcome; the log tells at which step the connect
// stopped and what the link said there.
TEST(ConnectSession, AMountWhoseReadsFailIsNotConnected)
{
    struct Case {
        const char* what;
        bool failVersion;
        bool failFirstRead;
        const char* detail;
        std::vector<std::string> logged;
    };
    const Case cases[] = {
        {"version not read", true, false, "Cannot detect mount mode",
         {"Connect failed reading the controller's version: Communication error"}},
        {"first reads refused", false, true, "Negative response",
         {"Mount: connect stopped reading the controller's set-up: Negative response",
          "Connect failed in the mount's first exchanges: Negative response"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedRig r;
        auto device = std::make_shared<ScriptedModeDevice>(0x10, false);
        device->failVersion = c.failVersion;
        device->failFirstRead = c.failFirstRead;
        Telk::Test::LogCapture log;
        r.connectWith(device);
        for (const std::string& line : c.logged)
            EXPECT_TRUE(log.contains(line)) << line;
        EXPECT_EQ(r.lastStatus(), SessionRig::Status(false, "Cannot Connect", c.detail));
        EXPECT_FALSE(r.connection->connected());
        EXPECT_EQ(r.world.connectedAxis->get(), nullptr);
        EXPECT_EQ(r.sessionsDone(), 0);
    }
}

// The previous mount's stored data and the settings made for it stay until
// another mount has connected; then they are dropped and reset. The same
// mount again keeps them.
TEST(ConnectSession, AnotherMountTakesOverOnlyOnceItConnected)
{
    ScriptedRig r;
    r.world.perMountData->initWithMount(kRealMount);
    r.world.perMountData->setParkData(U_ASTRO_COORD{0.3, 0.4});
    r.world.appCore->setBacklashAxisDefault(0.001);
    r.world.appCore->setBacklashAxis1(0.004);
    r.world.appCore->setAutoguiderRate2(GuidingSpeed_::Sidereal);
    r.world.appCore->setPScopeLight(0.6);

    auto failing = std::make_shared<ScriptedModeDevice>(0x10, false);
    failing->failFirstRead = true;
    r.connectWith(failing);
    ASSERT_EQ(std::get<1>(r.lastStatus()), "Cannot Connect");
    EXPECT_EQ(r.world.perMountData->mountIdentity(), kRealMount);
    EXPECT_TRUE(r.world.perMountData->parkData().hasValue());
    EXPECT_EQ(r.world.appCore->backlashAxis1(), 0.004);
    EXPECT_EQ(r.world.appCore->autoguiderRate2(), GuidingSpeed_::Sidereal);
    EXPECT_EQ(r.world.parkOption->asked.load(), 0);

    r.world.connectionSettings->setType(ConnectionType_::Emulator);
    r.session->startNextAction();
    r.scripted().finish(setupWith(std::make_shared<ScriptedModeDevice>(0x10, false)));
    ASSERT_TRUE(r.waitConnected());
    EXPECT_EQ(r.world.perMountData->mountIdentity(), MountWorld::emulatorIdentity(MountMode_::EQ));
    EXPECT_FALSE(r.world.perMountData->parkData().hasValue());
    EXPECT_EQ(r.world.appCore->backlashAxis1(), 0.001);
    EXPECT_EQ(r.world.appCore->backlashAxis2(), 0.001);
    EXPECT_EQ(r.world.appCore->autoguiderRate1(), GuidingSpeed_::X5);
    EXPECT_EQ(r.world.appCore->autoguiderRate2(), GuidingSpeed_::X5);
    EXPECT_EQ(r.world.appCore->pScopeLight(), 0.0);

    // The same mount after a disconnect keeps what was set for it.
    r.world.appCore->setBacklashAxis1(0.002);
    r.session->startNextAction();
    r.settle();
    r.session->startNextAction();
    r.scripted().finish(setupWith(std::make_shared<ScriptedModeDevice>(0x10, false)));
    ASSERT_TRUE(r.waitConnected());
    EXPECT_EQ(r.world.appCore->backlashAxis1(), 0.002);
}

// Disconnect empties the holder and the published axis and device, and
// the session ends consistent: not busy, "Disconnected".
TEST(ConnectSession, DisconnectLeavesAConsistentState)
{
    ScriptedRig r;
    r.connectWith(std::make_shared<ScriptedModeDevice>(0x10, false));
    ASSERT_TRUE(r.waitConnected());
    QPointer<IMount> mount = r.connection->mount();
    int handled = -1;
    r.session->startConnectSession([&](bool ok) { handled = ok; });
    EXPECT_EQ(handled, 1);  // connected already: at once

    r.session->startNextAction();
    r.settle();
    EXPECT_FALSE(r.connection->connected());
    EXPECT_EQ(r.world.connectedAxis->get(), nullptr);
    EXPECT_EQ(r.world.connectedDevice->get(), nullptr);
    EXPECT_EQ(r.lastStatus(), SessionRig::Status(false, "Disconnected", ""));
    EXPECT_EQ(r.session->nextActionText(), "Connect");
    EXPECT_TRUE(mount.isNull());  // released on this (the main) thread
}

// Cancel abandons the attempt: a device the helper still delivers is let
// go, and an open mode question leads nowhere.
TEST(ConnectSession, CancelStopsTheAttempt)
{
    {
        ScriptedRig r;
        int handled = -1;
        r.session->startConnectSession([&](bool ok) { handled = ok; });
        r.session->cancelSession();
        EXPECT_EQ(handled, 0);
        EXPECT_EQ(r.sessionsDone(), 1);
        r.scripted().finish(setupWith(std::make_shared<ScriptedModeDevice>(0x10, false)));
        r.settle();
        EXPECT_FALSE(r.connection->connected());
        EXPECT_FALSE(r.session->busy());
        EXPECT_EQ(r.sessionsDone(), 1);
    }
    {
        ScriptedRig r;
        r.connectWith(std::make_shared<ScriptedModeDevice>(0x10, true));
        ASSERT_EQ(r.questions(), 1);
        r.session->cancelSession();
        r.question->setResult(QVariant(static_cast<int>(MountMode_::EQ)));
        r.settle();
        EXPECT_FALSE(r.connection->connected());
        EXPECT_FALSE(r.session->busy());
    }
}

// The user cancels as the mount is published (the test cancels from within
// the publication, where the holder tells of its new mount): the mount had
// connected, so the cancel disconnects it once it is published. The
// session's caller hears "connected" while the mount is published and is
// never told "not connected" while it is; the session ends "Disconnected"
// with nothing published.
TEST(ConnectSession, ACancelAsTheMountIsPublishedDisconnectsIt)
{
    ScriptedRig r;
    std::mutex mutex;
    std::vector<std::pair<bool, bool>> heard;  // the answer, and whether a mount was published then
    r.session->startConnectSession([&](bool ok) {
        const bool published = r.connection->connected();
        std::lock_guard<std::mutex> lock(mutex);
        heard.emplace_back(ok, published);
    });
    std::atomic<bool> cancelled{false};
    const auto handle = r.connection->mountChangedListeners.append([&] {
        if (r.connection->connected() && !cancelled.exchange(true))
            r.session->cancelSession();
    });
    r.scripted().finish(setupWith(std::make_shared<ScriptedModeDevice>(0x10, false)));
    r.settle();
    r.connection->mountChangedListeners.remove(handle);

    ASSERT_TRUE(cancelled);
    {
        std::lock_guard<std::mutex> lock(mutex);
        for (const auto& [ok, published] : heard)
            EXPECT_FALSE(!ok && published) << "told not connected while the mount was published";
    }
    EXPECT_FALSE(r.connection->connected());
    EXPECT_EQ(r.world.connectedAxis->get(), nullptr);
    EXPECT_EQ(r.lastStatus(), SessionRig::Status(false, "Disconnected", ""));
    EXPECT_EQ(r.session->nextActionText(), "Connect");
}

// A cancel, or a disconnect asked from elsewhere (the mount's controller
// found lost, told on the main thread), while the mount is published: the
// mount is let go once it is published, and destroyed on the main thread,
// also where the connect's worker, which starts the disconnect, holds the
// last reference to it. The test asks from within the publication (the
// loss waits there until the main thread has handled it), and once the
// disconnect has taken the mount from the connection on the worker, the
// worker waits until the main thread has run its events.
TEST(ConnectSession, AMountLetGoAsItIsPublishedIsDestroyedOnTheMainThread)
{
    QThread* const mainThread = QThread::currentThread();
    // The worker posted something to the main thread and waits until the
    // main thread has run its events.
    struct HandOver {
        std::atomic<bool> posted{false};
        std::atomic<bool> ran{false};
        void postedAndWait()
        {
            posted = true;
            while (!ran)
                QThread::msleep(1);
        }
        bool runOnMainThread()
        {
            if (!Telk::Test::pollUntil([this] { return posted.load(); }))
                return false;
            QCoreApplication::processEvents();
            ran = true;
            return true;
        }
    };
    for (const bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "the controller lost" : "cancelled");
        std::atomic<bool> asked{false};
        std::atomic<bool> destroyed{false};
        std::atomic<bool> destroyedOnMain{false};
        HandOver loss;
        HandOver release;
        ScriptedRig r;
        const auto handle = r.connection->mountChangedListeners.append([&, mainThread] {
            if (!r.connection->connected()) {
                if (QThread::currentThread() != mainThread)
                    release.postedAndWait();
                return;
            }
            if (asked.exchange(true))
                return;
            IMount* const mount = r.connection->mount();
            QObject::connect(mount, &QObject::destroyed, [&, mainThread] {
                destroyedOnMain = QThread::currentThread() == mainThread;
                destroyed = true;
            });
            if (lost) {
                emit mount->controllerLost();
                loss.postedAndWait();
            } else {
                r.session->cancelSession();
            }
        });
        r.session->startSession();
        r.scripted().finish(setupWith(std::make_shared<ScriptedModeDevice>(0x10, false)));
        if (lost)
            ASSERT_TRUE(loss.runOnMainThread());
        ASSERT_TRUE(release.runOnMainThread());
        ASSERT_TRUE(Telk::Test::waitUntil([&] { return destroyed.load() && !r.session->busy(); }));
        r.connection->mountChangedListeners.remove(handle);

        EXPECT_TRUE(asked);
        EXPECT_TRUE(destroyedOnMain);
        EXPECT_FALSE(r.connection->connected());
        EXPECT_EQ(r.lastStatus(), SessionRig::Status(false, "Disconnected", ""));
    }
}

// With the time-out disconnect on, a link that stops answering ends the
// session on the main thread, and the mount goes there too.
TEST(ConnectSession, ASilentLinkEndsTheSessionWhenSoConfigured)
{
    class SilentLink : public IConverser {
    public:
        CmdResp<CBytes> converse(const CBytes&) override { return CmdResp<CBytes>(CmdRetType_::Timeout); }
    };
    for (const bool disconnect : {false, true}) {
        SCOPED_TRACE(disconnect);
        ScriptedRig r;
        r.session->setTimeoutIsDisconnect(disconnect);
        auto link = std::make_shared<SilentLink>();
        DeviceSetupFinishedData setup = setupWith(std::make_shared<ScriptedModeDevice>(0x10, false));
        setup.transportConverser = link;
        r.session->startSession();
        r.scripted().finish(setup);
        ASSERT_TRUE(r.waitConnected());
        QPointer<IMount> mount = r.connection->mount();
        QThread* destroyedOn = nullptr;
        QObject::connect(mount.data(), &QObject::destroyed, [&] { destroyedOn = QThread::currentThread(); });

        std::thread([&] { emit link->converseTimeout(); }).join();
        r.settle();
        if (disconnect) {
            // The session ends on the main thread, as its events come.
            EXPECT_TRUE(Telk::Test::waitUntil(
                [&] { return !r.connection->connected() && r.sessionsDone() == 2 && destroyedOn != nullptr; }));
            EXPECT_EQ(destroyedOn, QCoreApplication::instance()->thread());
            EXPECT_EQ(r.lastStatus(), SessionRig::Status(false, "Disconnected", ""));
        } else {
            EXPECT_TRUE(r.connection->connected());
        }
    }
}

TEST(ConnectSession, WhileConnectedTheSessionOnlyOpensAndIgnoresDevices)
{
    ScriptedRig r;
    r.connectWith(std::make_shared<ScriptedModeDevice>(0x10, false));
    ASSERT_TRUE(r.waitConnected());
    const int starts = r.scripted().starts;
    int opened = 0;
    QObject::connect(r.session.get(), &IConnectable::sessionStarted, [&] { ++opened; });
    r.session->startSession();
    r.session->selectDevice(0);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(r.scripted().starts, starts);
    EXPECT_TRUE(r.scripted().selected.empty());
}

// Two waiting callers: only the later one hears the outcome.
TEST(ConnectSession, OnlyTheLastWaitingCallerIsAnswered)
{
    ScriptedRig r;
    std::atomic<int> first{-1};
    std::atomic<int> second{-1};
    r.session->startConnectSession([&](bool ok) { first = ok; });
    r.session->startConnectSession([&](bool ok) { second = ok; });
    r.scripted().finish(setupWith(std::make_shared<ScriptedModeDevice>(0x10, false)));
    ASSERT_TRUE(r.waitConnected());
    EXPECT_EQ(first.load(), -1);
    EXPECT_EQ(second.load(), 1);
}

TEST(ConnectSession, FoundDevicesAreFilteredByModelCode)
{
    struct Case {
        unsigned char code;
        bool accepted;
    };
    for (const Case& c : {Case{0x08, false}, Case{0x0A, false}, Case{0x09, true}, Case{0x00, true},
                          Case{0x02, true}, Case{0x88, true}}) {
        SCOPED_TRACE(static_cast<int>(c.code));
        EXPECT_EQ(MountConnectable::acceptsModelCode(c.code), c.accepted);
    }
    ScriptedRig r;
    r.session->startSession();
    ASSERT_TRUE(r.scripted().filter);
    EXPECT_FALSE(r.scripted().filter(0x0A));
}
