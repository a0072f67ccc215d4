#pragma once

// The motor controller behind a Bluetooth LE link, as the link's byte
// transport sees it: a frame written is answered, after the reply's delay,
// by one notification, and the notifications come in the order of the
// frames (a reply held up holds up the ones after it), as a controller
// answers one frame after the other. read() waits up to the time it is
// given for the next one; the notification wait is the one given here. Frames and replies come from the controller model
// or a test's handler (FakeMotorController).

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>

#include "link/ble/ITelkBLE.h"
#include "link/fakes/FakeController.h"

namespace Telk::Test {

class FakeBleStreamController : public FakeMotorController, public ITelkBLE {
public:
    explicit FakeBleStreamController(std::chrono::milliseconds notificationWait);

    bool valid() override { return true; }
    bool write(const CBytes& data) override;
    CBytes read(unsigned upToMs) override;
    unsigned notificationWaitMs() override { return static_cast<unsigned>(wait_.count()); }
    void clearReadBuffer() override;
    // Replies the controller has sent so far (their time has come), read
    // or not.
    int repliesSent();

private:
    using Clock = std::chrono::steady_clock;
    struct Notification {
        Clock::time_point due;
        CBytes bytes;
    };
    const std::chrono::milliseconds wait_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Notification> notifications_;
    Clock::time_point lastDue_{};
    int scheduled_ = 0;
};

}  // namespace Telk::Test
