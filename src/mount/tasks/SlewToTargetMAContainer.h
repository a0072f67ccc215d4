#pragma once

#include <mutex>

#include "core/math/U_ASTRO_COORD.h"
#include "core/threads/CallbackList.h"
#include "core/values/Nullable.h"

namespace Telk {

// The axis position (radians) the running Go-To is heading for, shared by
// the Go-To task, which writes it on every pass, and the mount, which shows
// how far there is still to go. Empty until the first Go-To slews.
class SlewToTargetMAContainer {
public:
    Nullable<U_ASTRO_COORD> get() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return target_;
    }

    // Stores the position, then calls the listeners on the calling thread.
    void set(const Nullable<U_ASTRO_COORD>& target)
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            target_ = target;
        }
        changed();
    }

    CallbackList<void()> changed;

private:
    mutable std::mutex mutex_;
    Nullable<U_ASTRO_COORD> target_;
};

}  // namespace Telk
