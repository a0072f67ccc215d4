#pragma once

#include <functional>
#include <mutex>
#include <utility>

namespace Telk {

// The one callback a page stub hands the user's action to. The procedure
// that set it last owns it; procedures may set it from their worker and
// Go-To threads while the pages' thread calls it, so it is guarded. The
// call itself runs outside the lock: a callback may set the next one.
template <typename... Args>
class StubCallback {
public:
    void set(std::function<void(Args...)> callback)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        callback_ = std::move(callback);
    }

    // Does nothing while no callback is set.
    void call(Args... args)
    {
        std::function<void(Args...)> callback;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            callback = callback_;
        }
        if (callback)
            callback(args...);
    }

private:
    std::mutex mutex_;
    std::function<void(Args...)> callback_;
};

}  // namespace Telk
