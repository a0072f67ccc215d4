#include "link/serial/PortThreadRelease.h"

#include <pthread.h>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include "core/log/MzLog.h"

namespace Telk {

namespace {

thread_local bool t_portThread = false;

// The objects handed to a thread of their own and not yet let go there.
struct Releases {
    std::mutex mutex;
    std::condition_variable done;
    int underWay = 0;
};

// Never destroyed: a release thread still tells its end here while the
// process's statics go.
Releases& releases()
{
    static Releases* const all = new Releases;
    return *all;
}

void releaseEnded(Releases& all)
{
    std::lock_guard<std::mutex> lock(all.mutex);
    --all.underWay;
    all.done.notify_all();
}

}  // namespace

void PortThreadRelease::markPortThread() { t_portThread = true; }

bool PortThreadRelease::onPortThread() { return t_portThread; }

void PortThreadRelease::handOff(std::shared_ptr<void> object)
{
    // Held on the heap until the thread drops it: should no thread be had,
    // it is kept for good rather than destroyed here.
    auto* const held = new std::shared_ptr<void>(std::move(object));
    Releases& all = releases();
    {
        std::lock_guard<std::mutex> lock(all.mutex);
        ++all.underWay;
    }
    try {
        std::thread([held, &all] {
            // Not the port's name, which a new thread inherits.
            pthread_setname_np(pthread_self(), "LinkRelease");
            delete held;
            releaseEnded(all);
        }).detach();
    } catch (const std::system_error& e) {
        releaseEnded(all);
        MzLog("Serial link: no thread to let the link go on (%s); it is left as it is", e.what());
    }
}

bool PortThreadRelease::waitForReleases(std::chrono::steady_clock::time_point until)
{
    Releases& all = releases();
    std::unique_lock<std::mutex> lock(all.mutex);
    return all.done.wait_until(lock, until, [&all] { return all.underWay == 0; });
}

}  // namespace Telk
