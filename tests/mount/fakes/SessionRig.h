#pragma once

// The connect session over the real holder, mount factory and mount-mode
// question, with the shared objects of MountWorld; its status, its session
// ends and the handler's answers are recorded whatever thread they come on.

#include <QCoreApplication>
#include <QThread>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "link/connect/IConnectableHelper.h"
#include "link/udp/IUDPBroadcaster.h"
#include "link/converse/ConverserTimeoutForwarder.h"
#include "link/emulator/EmulatorTelkDevice.h"
#include "mount/connect/MountConnectable.h"
#include "mount/connect/MountFactory.h"
#include "mount/connect/WritableMountConnection.h"
#include "common/WaitUntil.h"
#include "mount/fakes/MountWorld.h"
#include "mount/ui/MountModePopupStub.h"

namespace Telk::MountTest {

// A link helper whose device the test hands over, from a thread of its own
// as the real helpers do.
class ScriptedHelper : public IConnectableHelper {
public:
    QVariant devicesList() override { return {}; }
    void startConnect() override { ++starts; }
    void selectDevice(int index) override { selected.push_back(index); }
    void setDeviceListFilter(DeviceListFilter f) override { filter = std::move(f); }
    void setHandler(SetupHandler h) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        handler_ = std::move(h);
    }
    void setEmulatorEnabled(bool) override {}

    void finish(DeviceSetupFinishedData setup)
    {
        SetupHandler h;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            h = handler_;
        }
        std::thread([&] {
            if (h)
                h(std::move(setup));
        }).join();
    }

    int starts = 0;
    std::vector<int> selected;
    DeviceListFilter filter;

private:
    std::mutex mutex_;
    SetupHandler handler_;
};

// The emulated device with another model code, with or without both
// modes, and with reads that fail when asked to.
class ScriptedModeDevice : public EmulatorTelkDevice {
public:
    ScriptedModeDevice(unsigned char modelCode, bool dualMode) : modelCode_(modelCode), dualMode_(dualMode) {}

    bool failVersion = false;
    bool failFirstRead = false;

    CmdResp<int> initReadMCVersion(AXISID axis) override
    {
        if (failVersion)
            return CmdResp<int>(CmdRetType_::Timeout);
        return EmulatorTelkDevice::initReadMCVersion(axis);
    }
    unsigned char mountModelCode() override { return modelCode_; }
    CmdResp<MountAttributes> initReadMountStaticAttr() override
    {
        CmdResp<MountAttributes> r = EmulatorTelkDevice::initReadMountStaticAttr();
        MountAttributes a = r.value();
        a[ATTR_DUAL_MODE] = dualMode_;
        return CmdResp<MountAttributes>::ok(a);
    }
    CmdRet initRead(bool firstAxisOnly, MountMode_::E mode) override
    {
        if (failFirstRead)
            return CmdRetType_::Nak;
        return EmulatorTelkDevice::initRead(firstAxisOnly, mode);
    }

private:
    unsigned char modelCode_;
    bool dualMode_;
};

class RecordingWifiFactory : public IWifiFactory {
public:
    std::shared_ptr<IWMProgrammerPlanner> make(std::shared_ptr<IConverser>, std::string address) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        addresses.push_back(address);
        return nullptr;
    }
    std::vector<std::string> made()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return addresses;
    }

private:
    std::mutex mutex_;
    std::vector<std::string> addresses;
};

// Sends nothing anywhere: the tests' links never search the networks.
class NoBroadcaster : public IUDPBroadcaster {
public:
    std::list<UDPBroadcasterResult> broadcast(const CBytes&) override { return {}; }
    void broadcastLoop(std::uint16_t, const std::list<CBytes>&, StopRule, ReplyHandler) override {}
    std::string broadcastInfoText() override { return {}; }
};

struct SessionRig {
    using Status = std::tuple<bool, std::string, std::string>;
    using HelperMaker = std::function<std::shared_ptr<IConnectableHelper>(MountWorld&)>;

    explicit SessionRig(const HelperMaker& makeHelper) : helper(makeHelper(world))
    {
        session = std::make_shared<MountConnectable>(helper, connection, forwarder,
                                                     std::make_shared<MountFactory>(world.deps), wifi, question,
                                                     world.perMountData, world.connectionSettings, world.appCore);
        // The session as the signal's sender: a test may let the rig's
        // pointer go (as quitting does) while the session's worker reports.
        QObject::connect(
            session.get(), &IConnectable::statusChanged, session.get(),
            [this, s = session.get()] {
                std::lock_guard<std::mutex> lock(mutex_);
                statuses_.emplace_back(s->busy(), s->statusText().toStdString(), s->statusDetailText().toStdString());
            },
            Qt::DirectConnection);
        QObject::connect(
            session.get(), &IConnectable::sessionDone, session.get(),
            [this] {
                std::lock_guard<std::mutex> lock(mutex_);
                ++sessionsDone_;
            },
            Qt::DirectConnection);
        QObject::connect(
            question.get(), &MountModePopupStub::shouldShow, question.get(),
            [this] {
                std::lock_guard<std::mutex> lock(mutex_);
                ++questions_;
                questionOnMainThread_ = QThread::currentThread() == QCoreApplication::instance()->thread();
            },
            Qt::DirectConnection);
    }
    ~SessionRig()
    {
        if (session)
            session->drainWorker();
        // Mounts handed to the main thread for release go now.
        QCoreApplication::processEvents();
    }

    std::vector<Status> statuses()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return statuses_;
    }
    Status lastStatus()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return statuses_.empty() ? Status{} : statuses_.back();
    }
    int sessionsDone()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return sessionsDone_;
    }
    int questions()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return questions_;
    }
    bool questionOnMainThread()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return questionOnMainThread_;
    }
    // Waits until the session's work is done and its queued calls ran.
    void settle()
    {
        session->drainWorker();
        QCoreApplication::processEvents();
    }
    bool waitConnected()
    {
        // Events run before each look: the callers' answers are queued to
        // this thread before the status reads Connected.
        return Test::pollUntil([this] {
            QCoreApplication::processEvents();
            return connection->connected() && std::get<1>(lastStatus()) == "Connected";
        });
    }
    // A connect, followed until the session is connected.
    bool connect()
    {
        session->startNextAction();
        return waitConnected();
    }
    bool waitDisconnected()
    {
        return Test::pollUntil([this] {
            QCoreApplication::processEvents();
            return !connection->connected() && std::get<1>(lastStatus()) == "Disconnected";
        });
    }
    std::shared_ptr<Mount> mount() { return std::dynamic_pointer_cast<Mount>(connection->mountShared()); }

    MountWorld world;
    std::shared_ptr<IConnectableHelper> helper;
    std::shared_ptr<WritableMountConnection> connection = std::make_shared<WritableMountConnection>();
    std::shared_ptr<ConverserTimeoutForwarder> forwarder = std::make_shared<ConverserTimeoutForwarder>();
    std::shared_ptr<RecordingWifiFactory> wifi = std::make_shared<RecordingWifiFactory>();
    std::shared_ptr<MountModePopupStub> question = std::make_shared<MountModePopupStub>();
    std::shared_ptr<MountConnectable> session;

private:
    std::mutex mutex_;
    std::vector<Status> statuses_;
    int sessionsDone_ = 0;
    int questions_ = 0;
    bool questionOnMainThread_ = false;
};

}  // namespace Telk::MountTest
