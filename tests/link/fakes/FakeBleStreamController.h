#pragma once

// The motor controller behind a Bluetooth LE link, as the link's byte
// transport sees it: a frame written is answered, after the reply's delay,
// by one notification, and the notifications come in the order of the
// frames (a reply held up holds up the ones after it), as a controller
// answers one frame after the other. read() waits up to the notification
// wait for the next one. Frames and replies come from the controller model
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
    CBytes read() override;
    void clearReadBuffer() override;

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
};

}  // namespace Telk::Test
