#pragma once

// The mount object's way back from callbacks on other threads; only the
// mount's own sources include it.

#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "mount/object/Mount.h"

namespace Telk {

// The mount as reached from callbacks on other threads: the destructor
// clears `mount` and waits until no other thread is inside a call.
struct Mount::Self {
    std::mutex mutex;
    std::condition_variable idle;
    Mount* mount = nullptr;
    // Threads inside a call, with their depth (a call may nest).
    std::unordered_map<std::thread::id, int> inside;
};

template <typename Fn>
void Mount::withMount(const std::weak_ptr<Self>& weak, Fn&& fn)
{
    const std::shared_ptr<Self> s = weak.lock();
    if (!s)
        return;
    Mount* m = nullptr;
    const std::thread::id me = std::this_thread::get_id();
    {
        std::lock_guard<std::mutex> lock(s->mutex);
        m = s->mount;
        if (!m)
            return;
        ++s->inside[me];
    }
    struct Leave {
        Self* s;
        std::thread::id me;
        ~Leave()
        {
            std::lock_guard<std::mutex> lock(s->mutex);
            if (--s->inside[me] == 0)
                s->inside.erase(me);
            s->idle.notify_all();
        }
    } leave{s.get(), me};
    fn(*m);
}

}  // namespace Telk
