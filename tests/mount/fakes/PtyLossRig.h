#pragma once

// The connect session over the application's serial link to the simulated
// controller on a pseudo-terminal, what the user saw of its connects, and
// the stored data of another mount for a connect to keep or take over.

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "link/connect/ConnectionSettings.h"
#include "link/protocol/GuidingSpeed.h"
#include "link/serial/SerialConnectableHelper.h"
#include "link/serial/SerialTelkDeviceFactory.h"
#include "mount/fakes/UdpSessionRig.h"
#include "pointing/model/DefaultAlignmentData.h"

namespace Telk::MountTest {

// A watch that would find a silence only after ten minutes, and look at
// the axes as seldom: within a test, only a line that hangs up tells the
// loss.
inline ControllerWatch::Timing onlyAHangUpTells()
{
    ControllerWatch::Timing t;
    t.silence = std::chrono::minutes(10);
    t.quiet = std::chrono::minutes(10);
    return t;
}

// The connect session over the application's serial link (its helper and
// device factory) to the simulated controller on the far end of a
// pseudo-terminal, which the test closes and plugs in anew. Each send
// waits ten seconds for its reply: an exchange the controller leaves
// unanswered is still waiting when the line hangs up.
struct PtyLossRig : SessionRig {
    struct Line {
        explicit Line(SimulatedController::Features features) : simulated(pty, features) {}
        Telk::Test::FakePtyController pty;
        SimulatedController simulated;
    };

    // `prepare`: how each controller plugged in stands or moves.
    explicit PtyLossRig(ControllerWatch::Timing timing,
                        SimulatedController::Features features = SimulatedController::realController(),
                        std::function<void(SimulatedController&)> prepare = nullptr)
        : SessionRig([](MountWorld& w) {
              w.connectionSettings->setType(ConnectionType_::Serial);
              w.connectionSettings->setReadTimeoutMs_other(10000);
              w.connectionSettings->setMaxRetryCount(2);
              return std::make_shared<SerialConnectableHelper>(
                  w.connectionSettings, std::make_shared<SerialTelkDeviceFactory>(w.connectionSettings, w.cancellable));
          }),
          features_(features),
          prepare_(std::move(prepare))
    {
        world.connectionSettings->setDualModeChoice(DualModeChoice_::UseEQ);
        world.deps->controllerWatchTiming = timing;
        plugIn();
    }
    ~PtyLossRig()
    {
        if (session)
            session->drainWorker();
    }
    // A line to a controller, in place of one that hung up. The link's
    // helper takes a new attempt once the last one ended.
    void plugIn()
    {
        if (const auto serial = std::dynamic_pointer_cast<SerialConnectableHelper>(helper))
            serial->waitIdle();
        line = std::make_unique<Line>(features_);
        if (prepare_)
            prepare_(line->simulated);
        world.connectionSettings->setSerialPortName(line->pty.slavePath());
    }
    // A whole connect, then its Disconnect: the frames the connect sent up
    // to the mount's publication (what a published mount sends next may
    // come before the count), or 0 when it did not connect or disconnect.
    int framesOfAWholeConnect()
    {
        std::atomic<int> frames{0};
        session->setBeforePublishing([&](IMount&) { frames = line->pty.frameCount(); });
        const bool connected = connect();
        session->setBeforePublishing(nullptr);
        if (!connected)
            return 0;
        session->startNextAction();
        return waitDisconnected() ? frames.load() : 0;
    }

    const SimulatedController::Features features_;
    std::unique_ptr<Line> line;

private:
    std::function<void(SimulatedController&)> prepare_;
};

// What the user saw of connects: whether a mount was ever published, the
// losses the session told, and the short messages told once the line had
// hung up. Shared with the listeners, which may outlive a test's scope.
struct ConnectSeen {
    static std::shared_ptr<ConnectSeen> attach(PtyLossRig& r)
    {
        auto seen = std::make_shared<ConnectSeen>();
        r.connection->mountChangedListeners.append([seen, connection = r.connection.get()] {
            if (connection->mountShared())
                seen->published = true;
        });
        QObject::connect(
            r.session.get(), &IConnectable::controllerLostOnConnect, r.session.get(),
            [seen](const QString& text) {
                std::lock_guard<std::mutex> lock(seen->mutex);
                seen->losses.push_back(text.toStdString());
            },
            Qt::DirectConnection);
        r.world.messages->watch([seen, &r](const std::string& text) {
            std::lock_guard<std::mutex> lock(seen->mutex);
            if (r.line && r.line->pty.hungUp())
                seen->toldAfterHangUp.push_back(text);
        });
        return seen;
    }
    std::vector<std::string> lossesTold()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return losses;
    }
    std::vector<std::string> toldAfter()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return toldAfterHangUp;
    }
    void reset()
    {
        std::lock_guard<std::mutex> lock(mutex);
        published = false;
        losses.clear();
        toldAfterHangUp.clear();
    }

    std::atomic<bool> published{false};
    std::mutex mutex;
    std::vector<std::string> losses;
    std::vector<std::string> toldAfterHangUp;
};

// What the store holds as a connect begins: another mount's data (another
// controller version and mode), or this mount's own with the position it
// was parked at.
enum class Stored { AnotherMounts, ThisMountsParked };

inline const MountIdentity kAnotherMount{{0x03, 0x11, 0x05}, MountMode_::AZ, 2};

inline void store(MountWorld& w, Stored stored)
{
    PerMountData& data = *w.perMountData;
    if (stored == Stored::ThisMountsParked) {
        data.setParkData(U_ASTRO_COORD{1.25, 0.5});
        return;
    }
    data.initWithMount(kAnotherMount);
    data.setParkData(U_ASTRO_COORD{0.5, -0.25});
    TransportAlignmentData model;
    model.identity = kAnotherMount;
    model.alignmentData = DefaultAlignmentData::makeDefault(MountMode_::AZ, w.location->location());
    model.alignmentData.alignMethod = 1;
    model.alignmentData.ID = 0.01;
    model.location = w.location->location();
    model.samples.samples = {{{0.3, 0.5}, {0.31, 0.49}, "Vega"}};
    model.samples.alignIndexes = {0};
    data.setAlignmentData(model);
    data.setSpeedFineAdjustmentFactor(1.25);
    // The settings made for that mount.
    w.appCore->setBacklashAxis1(0.004);
    w.appCore->setBacklashAxis2(0.003);
    w.appCore->setAutoguiderRate1(GuidingSpeed_::Sidereal);
    w.appCore->setAutoguiderRate2(GuidingSpeed_::Sidereal);
    w.appCore->setPScopeLight(0.6);
}

// The stored per-mount data of the mount adopted last and the settings made
// for it, in words.
inline std::string storedData(MountWorld& w)
{
    PerMountData& data = *w.perMountData;
    std::ostringstream out;
    out << "identity ";
    if (data.hasMountIdentity()) {
        const MountIdentity id = data.mountIdentity();
        out << std::hex << id.mcVersionNumber() << std::dec << " mode " << static_cast<int>(id.mountMode) << " kind "
            << id.kindCode;
    } else {
        out << "none";
    }
    out << (data.matchMountIdentity(kAnotherMount) ? ", another mount's" : ", this mount's") << "; park ";
    if (const Nullable<U_ASTRO_COORD> park = data.parkData())
        out << park.value().coord1 << " " << park.value().coord2;
    else
        out << "none";
    out << "; pointing model " << data.alignmentDataText() << "; speed factor " << data.speedFineAdjustmentFactor()
        << "; backlash " << w.appCore->backlashAxis1() << " " << w.appCore->backlashAxis2() << "; guiding "
        << w.appCore->autoguiderRate1() << " " << w.appCore->autoguiderRate2() << "; polar scope light "
        << w.appCore->pScopeLight();
    return out.str();
}


}  // namespace Telk::MountTest
