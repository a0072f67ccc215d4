/*
 * Turns frames written by the link into delayed notifications: write asks the FakeMotorController
 * side for a reply and queues it with a due time, and read hands out queued replies once due,
 * waiting on a condition variable until the next due time or its own deadline. Due times never go
 * backwards, so the deque's front is always the next reply.
 */
#include "link/fakes/FakeBleStreamController.h"

#include <algorithm>

namespace Telk::Test {

FakeBleStreamController::FakeBleStreamController(std::chrono::milliseconds notificationWait)
    : wait_(notificationWait)
{
}

bool FakeBleStreamController::write(const CBytes& data)
{
    std::string frame = data.StdString();
    // The trailing carriage return is dropped so frames are recorded and matched without it.
    if (!frame.empty() && frame.back() == '\r')
        frame.pop_back();
    const FakeReply reply = replyFor(frame);
    if (!reply.bytes)
        return true;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Example: a reply with 100 ms delay written at t=0 is due at 100; one with no delay
        // written at t=10 is due at max(10, 100) = 100.
        const Clock::time_point due = std::max(Clock::now() + std::chrono::milliseconds(reply.delayMs), lastDue_);
        lastDue_ = due;
        notifications_.push_back({due, CBytes(*reply.bytes)});
        ++scheduled_;
        if (reply.againAfterMs) {
            lastDue_ = due + std::chrono::milliseconds(*reply.againAfterMs);
            notifications_.push_back({lastDue_, CBytes(*reply.bytes)});
            ++scheduled_;
        }
    }
    changed_.notify_all();
    return true;
}

CBytes FakeBleStreamController::read(unsigned upToMs)
{
    std::unique_lock<std::mutex> lock(mutex_);
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(upToMs);
    for (;;) {
        const Clock::time_point now = Clock::now();
        if (!notifications_.empty() && notifications_.front().due <= now) {
            CBytes bytes = std::move(notifications_.front().bytes);
            notifications_.pop_front();
            return bytes;
        }
        if (now >= until)
            return {};
        // Sleeps until the earlier of the front reply's due time and the deadline; write's
        // notify_all wakes it when a reply is added.
        const Clock::time_point next =
            notifications_.empty() ? until : std::min(until, notifications_.front().due);
        changed_.wait_until(lock, next);
    }
}

void FakeBleStreamController::clearReadBuffer()
{
    // Only what has come: a reply still on its way arrives later.
    std::lock_guard<std::mutex> lock(mutex_);
    const Clock::time_point now = Clock::now();
    while (!notifications_.empty() && notifications_.front().due <= now)
        notifications_.pop_front();
}

}  // namespace Telk::Test

namespace Telk::Test {

int FakeBleStreamController::repliesSent()
{
    std::lock_guard<std::mutex> lock(mutex_);
    const Clock::time_point now = Clock::now();
    const auto notYet = std::count_if(notifications_.begin(), notifications_.end(),
                                      [now](const Notification& n) { return n.due > now; });
    // Replies already read still count: read pops them but scheduled_ stays. E.g. 3 scheduled with
    // 1 still in the future gives 2.
    return scheduled_ - static_cast<int>(notYet);
}

}  // namespace Telk::Test
