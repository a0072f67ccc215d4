#pragma once

#include <QtGlobal>
#include <cstdint>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace Telk {

// Tells its thread when bytes reach the system for sockets the thread no
// longer reads from: Qt stops reading a socket whose read buffer is full,
// and says nothing of what arrives behind it. Once per arrival, not once
// per turn of the event loop while the bytes wait unread (edge-triggered
// epoll on Linux; elsewhere it never tells).
//
// Made, used and destroyed on the thread it tells.
class ArrivalWatch {
public:
    using Key = std::uintptr_t;
    explicit ArrivalWatch(std::function<void(Key)> arrived);
    ~ArrivalWatch();
    ArrivalWatch(const ArrivalWatch&) = delete;
    ArrivalWatch& operator=(const ArrivalWatch&) = delete;

    // From now on, each arrival on `fd` calls `arrived(key)` (bytes already
    // waiting count as one). False when the system cannot watch it.
    bool watch(qintptr fd, Key key);
    // No more calls for `fd`, which must still be open (a closed socket
    // leaves the watch by itself).
    void unwatch(qintptr fd);

private:
    void onReady();

    std::function<void(Key)> arrived_;
    int epoll_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace Telk
