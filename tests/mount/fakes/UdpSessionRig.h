#pragma once

// The connect session of the application over its real UDP link on loopback
// to the simulated controller (served from the fake's own thread), behind a
// switch that can lose datagrams and a record of when the controller last
// answered. The session is built as the application builds it; only the
// controller watch's timing and the link's time-outs are the test's.

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "common/TestAngles.h"
#include "link/connect/ConnectableHelper.h"
#include "link/connect/ConnectionType.h"
#include "link/connect/DualModeChoice.h"
#include "link/fakes/FakeController.h"
#include "link/udp/UDPConnectableHelper.h"
#include "link/udp/UDPTelkDeviceFactory.h"
#include "mount/fakes/SessionRig.h"
#include "mount/fakes/SimulatedController.h"
#include "mount/trail/TrailPointsParam.h"

namespace Telk::MountTest {

struct ControllerOnLoopback {
    using Clock = std::chrono::steady_clock;

    explicit ControllerOnLoopback(SimulatedController::Features features = {}) : simulated(controller, features)
    {
        controller.setHandler([line = line, &simulated = simulated](const std::string& frame) {
            if (line->lose(frame))
                return Test::FakeReply{};
            Test::FakeReply r = simulated.reply(frame);
            if (r.bytes && line->loseReplyTo(frame))
                r.bytes.reset();
            if (r.bytes) {
                r.delayMs += line->replyDelayMs(frame);
                line->lastAnswer.store(Clock::now().time_since_epoch().count());
            }
            line->saw(frame, r.bytes ? *r.bytes : std::string());
            return r;
        });
    }
    ~ControllerOnLoopback() { controller.setHandler(nullptr); }

    // A power cycle: the axes' counts back at zero and not set up.
    void restart()
    {
        for (int axis : {0, 1}) {
            simulated.setInitialized(axis, false);
            simulated.setSteps(axis, 0);
        }
    }
    Clock::time_point lastAnswer() const { return Clock::time_point(Clock::duration(line->lastAnswer.load())); }
    // Frames received since the last clearFrames() that would move an axis
    // or overwrite its count, in either command set (a stop is none).
    std::vector<std::string> motionFrames() const
    {
        std::vector<std::string> out;
        for (const std::string& f : controller.frames())
            if (isMotionFrame(f))
                out.push_back(f);
        return out;
    }
    static bool isMotionFrame(const std::string& f)
    {
        if (f.size() >= 2 && std::string("GHMJIE").find(f[1]) != std::string::npos)
            return true;
        // ":X" axis, sub-command: 01 set the count, 02 a speed (all zeros:
        // stop), 04 a Go-To, 0A/0D/0E the trail.
        if (f.size() < 5 || f[1] != 'X')
            return false;
        const std::string sub = f.substr(3, 2);
        if (sub == "02")
            return f.find_first_not_of('0', 5) != std::string::npos;
        return sub == "01" || sub == "04" || sub == "0A" || sub == "0D" || sub == "0E";
    }

    struct Line {
        // Of every `loseEvery` frames the first `loseFirst` are lost.
        std::atomic<int> loseEvery{0};
        std::atomic<int> loseFirst{0};
        std::atomic<int> count{0};
        std::atomic<Clock::rep> lastAnswer{0};
        // Frames whose replies are lost although the controller obeyed them;
        // the test asks on the fake's thread.
        void loseRepliesTo(std::function<bool(const std::string&)> which)
        {
            std::lock_guard<std::mutex> lock(replyLostMutex);
            replyLost = std::move(which);
        }
        bool loseReplyTo(const std::string& frame)
        {
            std::lock_guard<std::mutex> lock(replyLostMutex);
            return replyLost && replyLost(frame);
        }
        std::mutex replyLostMutex;
        std::function<bool(const std::string&)> replyLost;
        // Frames the controller answers late (a slow controller or link):
        // `delayMs` after it took them.
        void delayRepliesTo(std::function<bool(const std::string&)> which, int delayMs)
        {
            std::lock_guard<std::mutex> lock(replyLostMutex);
            replyLate = std::move(which);
            replyDelay = delayMs;
        }
        int replyDelayMs(const std::string& frame)
        {
            std::lock_guard<std::mutex> lock(replyLostMutex);
            return replyLate && replyLate(frame) ? replyDelay : 0;
        }
        std::function<bool(const std::string&)> replyLate;
        int replyDelay = 0;
        // Called with every frame the controller took, once it has answered,
        // and the reply that went back (empty: none) (on the fake's thread).
        using FrameWatcher = std::function<void(const std::string& frame, const std::string& reply)>;
        void watchFrames(FrameWatcher watcher)
        {
            std::lock_guard<std::mutex> lock(watcherMutex);
            frameWatcher = std::move(watcher);
        }
        void saw(const std::string& frame, const std::string& reply)
        {
            std::lock_guard<std::mutex> lock(watcherMutex);
            if (frameWatcher)
                frameWatcher(frame, reply);
        }
        std::mutex watcherMutex;
        FrameWatcher frameWatcher;
        // Frames lost on their way as the test decides, asked first (on the
        // fake's thread).
        void loseFrames(std::function<bool(const std::string&)> which)
        {
            std::lock_guard<std::mutex> lock(frameLostMutex);
            frameLost = std::move(which);
        }
        std::mutex frameLostMutex;
        std::function<bool(const std::string&)> frameLost;
        bool lose(const std::string& frame)
        {
            {
                std::lock_guard<std::mutex> lock(frameLostMutex);
                if (frameLost && frameLost(frame))
                    return true;
            }
            const int n = ++count;
            const int every = loseEvery.load();
            return every > 0 && (n % every) < loseFirst.load();
        }
    };
    std::shared_ptr<Line> line = std::make_shared<Line>();
    Test::FakeUdpController controller;
    SimulatedController simulated;
};

// A trail of `points` points a second apart, `stepDeg` apart in azimuth
// from 200 degrees at 45 degrees up, its first point `startInMs` from the
// world's now.
inline TrailPointsParam trailFromNow(const MountWorld& world, int points, double stepDeg, std::int64_t startInMs)
{
    using Test::Angles::kDeg;
    TrailPointsParam trail;
    trail.name = "pass";
    trail.coordKind = TrailPointsParam::kRaDecOfDate;
    trail.inRadians = true;
    trail.intervalUs = 1000000;
    trail.startUnixMs = world.clock->unixMs() + startInMs;
    for (int i = 0; i < points; ++i)
        trail.points.push_back(world.rdJNowAt((200 + stepDeg * i) * kDeg, 45 * kDeg));
    return trail;
}

// A watch quick to find a silent controller: a second and a half after
// its last answer.
inline ControllerWatch::Timing quickLossWatch()
{
    ControllerWatch::Timing t;
    t.silence = std::chrono::milliseconds(1500);
    t.quiet = std::chrono::milliseconds(300);
    t.retry = std::chrono::milliseconds(200);
    return t;
}

// The connect session over the UDP link to the controller above (a silent
// link does not end the session by itself). Each exchange waits 100 ms for
// its reply and is sent three times in all.
struct UdpSessionRig : ControllerOnLoopback, SessionRig {
    static constexpr int kReadTimeoutMs = 100;
    static constexpr int kRetries = 2;

    explicit UdpSessionRig(ControllerWatch::Timing timing, SimulatedController::Features features = {})
        : ControllerOnLoopback(features), SessionRig([this](MountWorld& w) { return makeHelper(w); })
    {
        world.connectionSettings->setType(ConnectionType_::UDP);
        world.connectionSettings->setDualModeChoice(DualModeChoice_::UseEQ);
        world.deps->controllerWatchTiming = timing;
    }
    ~UdpSessionRig()
    {
        if (session)
            session->drainWorker();
    }

    std::shared_ptr<IConnectableHelper> makeHelper(MountWorld& w)
    {
        w.connectionSettings->setSearchIP(false);
        w.connectionSettings->setFixedIP("127.0.0.1");
        w.connectionSettings->setReadTimeoutMs_other(kReadTimeoutMs);
        w.connectionSettings->setMaxRetryCount(kRetries);
        auto factory = std::make_shared<UDPTelkDeviceFactory>(w.connectionSettings, w.cancellable, controller.port());
        auto udp = std::make_shared<UDPConnectableHelper>(w.connectionSettings, std::make_shared<NoBroadcaster>(),
                                                          factory, UdpRemoteHost{"127.0.0.42", "127.0.0.255"});
        return std::make_shared<ConnectableHelper>(w.connectionSettings, udp, nullptr, nullptr);
    }

    bool waitMessage(const std::string& text)
    {
        return Test::pollUntil([&] {
            const std::vector<std::string> t = world.messages->texts();
            return std::find(t.begin(), t.end(), text) != t.end();
        });
    }
    // A place in the sky that stays put: the Go-To ends standing there.
    MountTarget fixedPlace(double azDeg, double altDeg)
    {
        using Test::Angles::kDeg;
        return MountTarget{"mark", {{azDeg * kDeg, altDeg * kDeg}, AzAltObsv}, TrackingRate::Sidereal};
    }
    // The trail above, in this rig's world.
    TrailPointsParam trailFromNow(int points, double stepDeg, std::int64_t startInMs)
    {
        return MountTest::trailFromNow(world, points, stepDeg, startInMs);
    }
    bool goToArrives(const MountTarget& target)
    {
        const std::shared_ptr<GoToHandle> goTo = mount()->startGoTo(target);
        return goTo && goTo->waitEnded(std::chrono::milliseconds(20000)) && goTo->result().value().ok();
    }
};

}  // namespace Telk::MountTest
