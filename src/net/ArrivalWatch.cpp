/*
 * Watches sockets through one edge-triggered epoll set whose own descriptor a Qt socket notifier
 * watches, so each arrival reaches the callback on the owning thread.
 */
#include "net/ArrivalWatch.h"

#include <QSocketNotifier>

#ifdef __linux__
#include <sys/epoll.h>
#include <unistd.h>
#endif

#include <utility>

namespace Telk {

ArrivalWatch::ArrivalWatch(std::function<void(Key)> arrived) : arrived_(std::move(arrived))
{
#ifdef __linux__
    epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
    // Without an epoll set the watch stays inert: watch returns false and nothing is told.
    if (epoll_ < 0)
        return;
    // The epoll descriptor is readable while an arrival waits to be told.
    notifier_ = std::make_unique<QSocketNotifier>(epoll_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { onReady(); });
#endif
}

ArrivalWatch::~ArrivalWatch()
{
    // The notifier goes before its descriptor is closed.
    notifier_.reset();
#ifdef __linux__
    if (epoll_ >= 0)
        ::close(epoll_);
#endif
}

bool ArrivalWatch::watch(qintptr fd, Key key)
{
#ifdef __linux__
    if (epoll_ < 0 || fd < 0)
        return false;
    epoll_event event{};
    event.events = EPOLLIN | EPOLLET;
    event.data.u64 = key;
    const int s = static_cast<int>(fd);
    // A descriptor already in the set is updated with the new key instead of failing.
    return ::epoll_ctl(epoll_, EPOLL_CTL_ADD, s, &event) == 0 || ::epoll_ctl(epoll_, EPOLL_CTL_MOD, s, &event) == 0;
#else
    Q_UNUSED(fd);
    Q_UNUSED(key);
    return false;
#endif
}

void ArrivalWatch::unwatch(qintptr fd)
{
#ifdef __linux__
    if (epoll_ >= 0 && fd >= 0)
        ::epoll_ctl(epoll_, EPOLL_CTL_DEL, static_cast<int>(fd), nullptr);
#else
    Q_UNUSED(fd);
#endif
}

void ArrivalWatch::onReady()
{
#ifdef __linux__
    // Each told once; the call may watch and unwatch others meanwhile.
    epoll_event events[32];
    for (;;) {
        // A zero timeout never blocks; a full batch of 32 may mean more are ready, so it asks
        // again.
        const int n = ::epoll_wait(epoll_, events, 32, 0);
        if (n <= 0)
            return;
        for (int i = 0; i < n; ++i)
            arrived_(static_cast<Key>(events[i].data.u64));
        if (n < 32)
            return;
    }
#endif
}

}  // namespace Telk
