#pragma once

// A motor controller that keeps its axes' step counts and obeys the letter
// commands of older firmware, and with `extendedCommands` also the extended
// ("X") commands of newer firmware (absolute Go-To targets, speeds in
// steps per 1024 s, positions with the mount clock), for the fake
// controller of the link's tests (FakeMotorController::setHandler). Trail
// points are taken (the buffer reports its free slots) but not followed. The axes can be set and read, report
// whether they were initialised, and either jump (a Go-To arrives at once,
// a slew runs without moving: tests that look at the frames) or move in
// time as a real controller's do. The controller can have periodic-error
// correction (its training and playback states in the extended status),
// a polar-scope LED and both equatorial and altazimuth mode, and report the
// count it refreshes on a timer instead of the one that stands. For tests
// of what happens around the link it can go silent, answer again, and
// restart as after a power cut: axes at 0 and not initialised.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <random>
#include <string>

#include "link/fakes/FakeController.h"

namespace Telk::MountTest {

// What the simulated controller has, and how its axes move.
struct SimulatedControllerFeatures {
    bool polarScopeLED = true;
    bool ppec = false;
    bool dualMode = false;
    // 0: a Go-To arrives at once and a slew runs without moving; above
    // 0: the axes move in time, a Go-To at this speed (degrees per
    // second), a slew at the speed its step period gives.
    double goToDegPerSec = 0;
    // Firmware with the extended command set: the application drives the
    // axes with it instead of the letter commands.
    bool extendedCommands = false;
    // Steps of one turn of each axis; 0: the fake's model's.
    int stepsPerRev = 0;
    // Above 0: the counts it reports ("j", and the extended position reads)
    // are those of its last refresh, which it makes on a timer every
    // countRefreshMinMs to countRefreshMaxMs (drawn each time), as some
    // controllers do; they stand in between. 0: the counts as they stand.
    int countRefreshMinMs = 0;
    int countRefreshMaxMs = 0;
};

class SimulatedController {
public:
    // Letter commands only (revision below the extended command set).
    static constexpr const char* kVersion = "022710";
    // With the extended command set.
    static constexpr const char* kVersionExtended = "032710";
    // Free trail-point slots of an empty buffer.
    static constexpr int kTrailPointSlots = 500;
    static constexpr int kOffset = 0x800000;
    // The ratio of high-speed to low-speed steps ("g").
    static constexpr int kHighSpeedRatio = 16;
    // Motor steps of one worm turn ("s"): about 8 minutes at the sidereal
    // rate with the fake's 4096000 steps per revolution.
    static constexpr int kStepsPerWormTurn = 22800;

    using Features = SimulatedControllerFeatures;
    // As a current controller answers: PPEC, the LED, both modes, and axes
    // that move in time.
    static Features realController()
    {
        Features f;
        f.ppec = true;
        f.dualMode = true;
        f.goToDegPerSec = 10;
        return f;
    }

    explicit SimulatedController(Test::FakeMotorController& fake, Features features = {})
        : fake_(fake), features_(features)
    {
        Test::FakeMotorController::Model m = fake_.model();
        m.version = features_.extendedCommands ? kVersionExtended : kVersion;
        if (features_.stepsPerRev > 0)
            m.stepsPerRev[0] = m.stepsPerRev[1] = features_.stepsPerRev;
        fake_.setModel(m);
        stepsPerRev_ = m.stepsPerRev[0];
        stepTimerHz_ = m.stepTimerHz;
        clockTicksPerSecond_ = m.clockTicksPerSecond;
        nextRefresh_ = lastAdvance_ + refreshInterval();
        fake_.setHandler([this](const std::string& frame) { return reply(frame); });
    }
    ~SimulatedController() { fake_.setHandler(nullptr); }
    SimulatedController(const SimulatedController&) = delete;
    SimulatedController& operator=(const SimulatedController&) = delete;

    // Whether the controller reports the axis as set up since power-on.
    void setInitialized(int axis, bool on)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        axes_[axis].initialized = on;
    }
    void setSteps(int axis, int steps)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        advance();
        axes_[axis].steps = steps;
        axes_[axis].reported = steps;
    }
    int steps(int axis) const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        advance();
        return static_cast<int>(std::lround(axes_[axis].steps));
    }
    bool moving(int axis) const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        advance();
        return axes_[axis].running;
    }
    // Steps per second (signed) of an axis that runs at a speed; nothing
    // while it stands or goes to a target.
    std::optional<double> runningSpeed(int axis) const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        advance();
        const Axis& a = axes_[axis];
        if (!a.running || a.goTo)
            return std::nullopt;
        return a.speed;
    }
    // Runs an axis as its own keys, or a session before this one, left it:
    // at a speed (steps per second, signed) in the slow range, as the
    // period nearest to it gives; or on to a count, at the Go-To speed.
    // For axes that move in time.
    void runAt(int axis, double stepsPerSecond)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        advance();
        Axis& a = axes_[axis];
        a.goTo = false;
        a.highSpeed = false;
        a.positive = stepsPerSecond > 0;
        a.stride = static_cast<int>(std::lround(stepTimerHz_ / std::fabs(stepsPerSecond)));
        a.speed = slewSpeed(a);
        a.afterSpeed = 0;
        a.running = true;
    }
    void goTo(int axis, int steps)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        advance();
        Axis& a = axes_[axis];
        a.goTo = true;
        a.target = steps;
        a.afterSpeed = 0;
        a.running = true;
    }
    // Stops answering (the link goes silent) or answers again.
    void setSilent(bool on)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        silent_ = on;
    }
    // Power cut and back: the axes stand at 0 and are not initialised, the
    // LED is dark, PPEC is off. Whether it answers is left as it was.
    void restart()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        advance();
        for (Axis& a : axes_)
            a = Axis{};
        ppecTraining_ = false;
        ppecPlayback_ = false;
        ledLevel_ = -1;
    }
    // The last LED level set ("V"), -1 when none since power-on.
    int ledLevel() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return ledLevel_;
    }
    bool ppecTraining() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return ppecTraining_;
    }
    bool ppecPlayback() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return ppecPlayback_;
    }
    // PPEC playback switched on or off at the controller (its own keys).
    void setPpecPlayback(bool on)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ppecPlayback_ = on;
    }

    Test::FakeReply reply(const std::string& frame)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (silent_)
            return {};
        if (frame.size() < 3 || frame[0] != ':')
            return {std::string("!0\r"), 0};
        advance();
        const char letter = frame[1];
        Axis& a = axes_[frame[2] == '2' ? 1 : 0];
        const std::string data = frame.substr(3);
        switch (letter) {
        case 'E':
            a.steps = decode(data) - kOffset;
            a.reported = a.steps;
            return ok();
        case 'F': a.initialized = true; return ok();
        case 'G':
            // Range: '0' Go-To fast, '2' Go-To slow, '1' slew slow, '3'
            // slew fast; direction: '0' or '2' forward.
            a.goTo = data.size() >= 2 && (data[0] == '0' || data[0] == '2');
            a.highSpeed = data.size() >= 2 && (data[0] == '0' || data[0] == '3');
            a.positive = data.size() >= 2 && (data[1] == '0' || data[1] == '2');
            return ok();
        case 'H': a.increment = decode(data); return ok();
        case 'I':
            a.stride = decode(data);
            if (a.running && !a.goTo)
                a.speed = slewSpeed(a);  // a speed change while running
            return ok();
        case 'J':
            a.afterSpeed = 0;
            if (a.goTo) {
                const double target = a.steps + (a.positive ? a.increment : -a.increment);
                if (realTime()) {
                    a.target = target;
                    a.running = true;
                } else {
                    a.steps = target;
                    a.running = false;
                }
            } else {
                a.running = true;
                a.speed = slewSpeed(a);
            }
            return ok();
        case 'K':
        case 'L': a.running = false; return ok();
        case 'j': return ok(encode(reported(a) + kOffset));
        case 'f': {
            // c1 bit 0: at a speed (clear: to a target); c2 bit 0: running;
            // c3 bit 0: set up.
            std::string s;
            s += a.running && !a.goTo ? '1' : '0';
            s += a.running ? '1' : '0';
            s += a.initialized ? '1' : '0';
            return ok(s);
        }
        case 'g': return ok(encode(kHighSpeedRatio));
        case 's':
            if (features_.ppec)
                return ok(encode(kStepsPerWormTurn));
            return {std::string("!0\r"), 0};  // no periodic-error period
        case 'q':
            if (data == "010000")
                return ok(extendedStatus());
            return {fake_.modelReply(frame) + "\r", 0};
        case 'V': ledLevel_ = byteOf(data); return ok();
        case 'W': return extendedSetting(data);
        case 'X':
            if (features_.extendedCommands)
                return extended(a, data);
            return {std::string("!0\r"), 0};
        case 'e':
        case 'a':
        case 'b': return {fake_.modelReply(frame) + "\r", 0};
        default: return ok();  // I, M, P, O: accepted
        }
    }

private:
    using Clock = std::chrono::steady_clock;

    struct Axis {
        double steps = 0;
        int increment = 0;
        int stride = 0;
        bool goTo = false;
        bool highSpeed = false;
        bool positive = true;
        bool running = false;
        bool initialized = false;
        double speed = 0;   // steps per second, signed, while slewing
        double target = 0;  // while going to a position
        double reported = 0;  // the count at the last refresh
        // Steps per second to go on at once the target is reached
        // (extended Go-To).
        double afterSpeed = 0;
    };

    bool realTime() const { return features_.goToDegPerSec > 0; }
    bool refreshesCount() const { return features_.countRefreshMaxMs > 0; }

    int reported(const Axis& a) const
    {
        return static_cast<int>(std::lround(refreshesCount() ? a.reported : a.steps));
    }
    Clock::duration refreshInterval() const
    {
        if (!refreshesCount())
            return Clock::duration::zero();
        // A millisecond at least: the timer runs.
        const int hi = features_.countRefreshMaxMs;
        const int lo = std::max(1, std::min(features_.countRefreshMinMs, hi));
        std::uniform_int_distribution<int> us(lo * 1000, hi * 1000);
        return std::chrono::microseconds(us(refreshDraw_));
    }

    // As a controller runs a period ("I"): its step timer frequency, the
    // one it tells ("b"), over the period, times the high-speed ratio ("g")
    // in the fast range. The application computes the period from the same
    // facts, so it gets the speed it asked for.
    double slewSpeed(const Axis& a) const
    {
        if (a.stride <= 0)
            return 0;
        const double s = static_cast<double>(stepTimerHz_) / a.stride * (a.highSpeed ? kHighSpeedRatio : 1);
        return a.positive ? s : -s;
    }

    // Moves the axes on to now (only when they move in time), refreshing
    // the counts it reports on the way.
    void advance() const
    {
        const Clock::time_point now = Clock::now();
        while (refreshesCount() && nextRefresh_ <= now) {
            moveTo(nextRefresh_);
            for (Axis& a : axes_)
                a.reported = a.steps;
            nextRefresh_ += refreshInterval();
        }
        moveTo(now);
    }
    void moveTo(Clock::time_point t) const
    {
        const double dt = std::chrono::duration<double>(t - lastAdvance_).count();
        lastAdvance_ = t;
        if (!realTime())
            return;
        const double goToSpeed = features_.goToDegPerSec / 360.0 * stepsPerRev_;
        for (Axis& a : axes_) {
            if (!a.running)
                continue;
            if (!a.goTo) {
                a.steps += a.speed * dt;
                continue;
            }
            const double left = a.target - a.steps;
            const double step = goToSpeed * dt;
            if (std::fabs(left) <= step) {
                a.steps = a.target;
                a.running = a.afterSpeed != 0;
                a.goTo = false;
                a.speed = a.afterSpeed;
            } else {
                a.steps += left > 0 ? step : -step;
            }
        }
    }

    // Extended status: d1 the PPEC states, d2 the attributes (bit 1 PPEC,
    // bit 3 both modes), d3 bit 0 the polar-scope LED.
    std::string extendedStatus() const
    {
        const int d1 = (ppecTraining_ ? 1 : 0) | (ppecPlayback_ ? 2 : 0);
        const int d2 = (features_.ppec ? 2 : 0) | (features_.dualMode ? 8 : 0);
        const int d3 = features_.polarScopeLED ? 1 : 0;
        char buf[8];
        std::snprintf(buf, sizeof buf, "%X%X%X000", d1, d2, d3);
        return buf;
    }

    Test::FakeReply extendedSetting(const std::string& data)
    {
        switch (byteOf(data)) {
        case 0:
        case 1:
            if (!features_.ppec)
                return {std::string("!0\r"), 0};
            ppecTraining_ = byteOf(data) == 0;
            return ok();
        case 2:
        case 3:
            if (!features_.ppec)
                return {std::string("!0\r"), 0};
            ppecPlayback_ = byteOf(data) == 2;
            return ok();
        default: return ok();  // dual encoders, index reset, baud rate
        }
    }

    // The extended commands: a two-digit sub-command, then its fields
    // (positions 8 digits, speeds 16, times 16, most significant first).
    Test::FakeReply extended(Axis& a, const std::string& data)
    {
        const int sub = byteOf(data);
        const std::string f = data.size() >= 2 ? data.substr(2) : std::string();
        switch (sub) {
        case 0x00:  // read an item
            switch (byteOf(f)) {
            case 0x02: return ok(hex32(stepsPerRev_));
            case 0x03: return ok(hex32(reported(a)));
            case 0x06: return ok(hex32(static_cast<int>(clockTicksPerSecond_)));
            case 0x0B: return ok(hex32(0x7FFFFFFF));  // no index sensor
            default: return ok(hex32(0));
            }
        case 0x01:  // set the count
            if (f.size() < 8)
                return nak();
            a.steps = int32Of(f.substr(0, 8));
            a.reported = a.steps;
            return ok();
        case 0x02:  // run at a speed (0 stops)
            if (f.size() < 16)
                return nak();
            a.goTo = false;
            a.afterSpeed = 0;
            a.speed = static_cast<double>(int64Of(f.substr(0, 16))) / 1024.0;
            a.running = a.speed != 0;
            return ok();
        case 0x04: {  // go to a position, then run at a speed
            if (f.size() < 24)
                return nak();
            const double target = int32Of(f.substr(0, 8));
            const double then = static_cast<double>(int64Of(f.substr(8, 16))) / 1024.0;
            if (realTime()) {
                a.goTo = true;
                a.target = target;
                a.afterSpeed = then;
                a.running = true;
            } else {
                a.steps = target;
                a.goTo = false;
                a.speed = then;
                a.afterSpeed = 0;
                a.running = then != 0;
            }
            return ok();
        }
        case 0x05: return ok();  // operations: clearing the trail points
        case 0x0A: {             // shift the trail by an offset; the sum in force
            if (f.size() < 16)
                return nak();
            trailOffset_[0] += int32Of(f.substr(0, 8));
            trailOffset_[1] += int32Of(f.substr(8, 8));
            return ok(hex32(trailOffset_[0]) + "," + hex32(trailOffset_[1]));
        }
        case 0x0B:  // set the mount clock
            if (f.size() < 16)
                return nak();
            clockBase_ = Clock::now();
            clockTicksAtBase_ = int64Of(f.substr(0, 16));
            return ok();
        case 0x0D:
        case 0x0E:  // a trail point: the positions, the clock and the free slots
            return ok(bothPositionsAndClock() + hex16(kTrailPointSlots));
        case 0x0F: return ok(bothPositionsAndClock());
        default: return nak();
        }
    }

    std::string bothPositionsAndClock() const
    {
        const double seconds = std::chrono::duration<double>(Clock::now() - clockBase_).count();
        const auto ticks = clockTicksAtBase_ + static_cast<long long>(seconds * clockTicksPerSecond_);
        char clock[20];
        std::snprintf(clock, sizeof clock, "%016llX", static_cast<unsigned long long>(ticks));
        return hex32(reported(axes_[0])) + hex32(reported(axes_[1])) + clock;
    }

    static Test::FakeReply nak() { return {std::string("!0\r"), 0}; }
    static std::string hex32(int v)
    {
        char buf[12];
        std::snprintf(buf, sizeof buf, "%08X", static_cast<unsigned>(v));
        return buf;
    }
    static std::string hex16(int v)
    {
        char buf[8];
        std::snprintf(buf, sizeof buf, "%04X", static_cast<unsigned>(v) & 0xFFFF);
        return buf;
    }
    static int int32Of(const std::string& d)
    {
        return static_cast<int>(static_cast<std::uint32_t>(std::strtoul(d.c_str(), nullptr, 16)));
    }
    static long long int64Of(const std::string& d)
    {
        return static_cast<long long>(static_cast<std::uint64_t>(std::strtoull(d.c_str(), nullptr, 16)));
    }

    static Test::FakeReply ok(const std::string& data = std::string()) { return {"=" + data + "\r", 0}; }
    static int byteOf(const std::string& d)
    {
        return d.size() < 2 ? -1 : static_cast<int>(std::strtol(d.substr(0, 2).c_str(), nullptr, 16));
    }
    // Six hexadecimal digits, least significant byte first.
    static int decode(const std::string& d)
    {
        if (d.size() < 6)
            return 0;
        const auto byte = [&](int i) { return static_cast<int>(std::strtol(d.substr(2 * i, 2).c_str(), nullptr, 16)); };
        return byte(0) | (byte(1) << 8) | (byte(2) << 16);
    }
    static std::string encode(int v)
    {
        char buf[8];
        std::snprintf(buf, sizeof buf, "%02X%02X%02X", v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
        return buf;
    }

    Test::FakeMotorController& fake_;
    const Features features_;
    int stepsPerRev_ = 0;
    int stepTimerHz_ = 0;
    unsigned clockTicksPerSecond_ = 1000;
    Clock::time_point clockBase_ = Clock::now();
    long long clockTicksAtBase_ = 0;
    int trailOffset_[2] = {0, 0};
    mutable std::mutex mutex_;
    mutable Axis axes_[2];
    mutable Clock::time_point lastAdvance_ = Clock::now();
    mutable Clock::time_point nextRefresh_;
    mutable std::mt19937 refreshDraw_{1};
    bool silent_ = false;
    bool ppecTraining_ = false;
    bool ppecPlayback_ = false;
    int ledLevel_ = -1;
};

}  // namespace Telk::MountTest
