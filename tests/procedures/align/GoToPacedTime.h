#pragma once

// Virtual time for a whole alignment on the emulated mount, paced by the
// Go-To alone. The mount polls its position on a thread of its own while a
// Go-To runs; if that thread's sleeps moved the clock as well, the sky
// would turn on while the Go-To waits for its axes, faster or slower by how
// the threads happen to be scheduled, and the Go-To would aim at a sky that
// moved away (by up to its arrival tolerance). Here only the thread that
// runs the Go-To moves the clock; the others' sleeps let real time pass
// (a millisecond) and leave the clock alone. Between Go-Tos time stands
// still, as it does while a user centres a star.
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

#include "mount/fakes/VirtualTCCancellable.h"
#include "mount/object/IMount.h"

namespace aligntest {

class GoToPacedTime : public Telk::MountTest::VirtualTCCancellable {
public:
    using VirtualTCCancellable::VirtualTCCancellable;

    // The mount's Go-To task announces its start on its own thread. Its end
    // may be announced from another thread (one that ended the task), and
    // ends the pacing whichever it is: a thread left pacing could hand its
    // identity on to a later thread of the mount, whose sleeps would then
    // move the sky away under the standing mount.
    void follow(Telk::IMount& mount)
    {
        Telk::IMount* m = &mount;
        mount.slewToStateListeners.append([this, m] {
            std::lock_guard<std::mutex> lock(mutex_);
            goToThread_ = m->slewingTo() ? std::this_thread::get_id() : std::thread::id();
        });
    }

    bool sleepAwaitCancel(unsigned long ms) override
    {
        bool paces;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            paces = goToThread_ == std::this_thread::get_id();
        }
        if (paces)
            return VirtualTCCancellable::sleepAwaitCancel(ms);
        if (isCancelled())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return isCancelled();
    }

private:
    std::mutex mutex_;
    std::thread::id goToThread_;
};

}  // namespace aligntest
