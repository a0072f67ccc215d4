#pragma once

// A motor controller that keeps its axes' step counts and obeys the letter
// commands of older firmware, for the fake controller of the link's tests
// (FakeMotorController::setHandler): a Go-To arrives at once, a slew runs
// (without moving) until stopped, the counts can be set and read, and the
// axes report whether they were initialised. The fixed facts (version,
// steps per revolution, timer, extended inquiry) come from the fake's model.

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

#include "link/fakes/FakeController.h"

namespace Telk::MountTest {

class SimulatedController {
public:
    // Letter commands only (revision below the extended command set), an
    // equatorial mount with a polar-scope LED and no dual-mode.
    static constexpr const char* kVersion = "022710";
    static constexpr int kOffset = 0x800000;

    explicit SimulatedController(Test::FakeMotorController& fake) : fake_(fake)
    {
        Test::FakeMotorController::Model m = fake_.model();
        m.version = kVersion;
        m.extInquiry = "000100";  // d3 bit 0: polar-scope LED
        fake_.setModel(m);
        fake_.setHandler([this](const std::string& frame) { return reply(frame); });
    }
    ~SimulatedController() { fake_.setHandler(nullptr); }

    // Whether the controller reports the axis as set up since power-on.
    void setInitialized(int axis, bool on)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        axes_[axis].initialized = on;
    }
    void setSteps(int axis, int steps)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        axes_[axis].steps = steps;
    }
    int steps(int axis) const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return axes_[axis].steps;
    }
    bool moving(int axis) const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return axes_[axis].running;
    }
    // Stops answering (the link goes silent) or answers again.
    void setSilent(bool on)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        silent_ = on;
    }

    Test::FakeReply reply(const std::string& frame)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (silent_)
            return {};
        if (frame.size() < 3 || frame[0] != ':')
            return {std::string("!0\r"), 0};
        const char letter = frame[1];
        Axis& a = axes_[frame[2] == '2' ? 1 : 0];
        const std::string data = frame.substr(3);
        switch (letter) {
        case 'E': a.steps = decode(data) - kOffset; return ok();
        case 'F': a.initialized = true; return ok();
        case 'G':
            a.goTo = data.size() >= 2 && (data[0] == '0' || data[0] == '2');
            a.positive = data.size() >= 2 && (data[1] == '0' || data[1] == '2');
            return ok();
        case 'H': a.increment = decode(data); return ok();
        case 'J':
            if (a.goTo) {
                a.steps += a.positive ? a.increment : -a.increment;
                a.running = false;
            } else {
                a.running = true;
            }
            return ok();
        case 'K':
        case 'L': a.running = false; return ok();
        case 'j': return ok(encode(a.steps + kOffset));
        case 'f': {
            // c1 bit 0: at a speed; c2 bit 0: running; c3 bit 0: set up.
            std::string s;
            s += a.running ? '1' : '0';
            s += a.running ? '1' : '0';
            s += a.initialized ? '1' : '0';
            return ok(s);
        }
        case 'g': return ok("100000");
        case 's': return {std::string("!0\r"), 0};  // no periodic-error period
        case 'e':
        case 'a':
        case 'b':
        case 'q': return {fake_.modelReply(frame) + "\r", 0};
        default: return ok();  // I, M, P, V, O, W: accepted
        }
    }

private:
    struct Axis {
        int steps = 0;
        int increment = 0;
        bool goTo = false;
        bool positive = true;
        bool running = false;
        bool initialized = false;
    };

    static Test::FakeReply ok(const std::string& data = std::string()) { return {"=" + data + "\r", 0}; }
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
    mutable std::mutex mutex_;
    Axis axes_[2];
    bool silent_ = false;
};

}  // namespace Telk::MountTest
