#pragma once

#include <condition_variable>
#include <mutex>

#include "core/threads/ControlledCancellable.h"

namespace Telk {

// What a protocol server shares with the calls that use it: its handlers on
// the network server's thread and the answers it has made on the request
// workers, which may outlive it. A call takes a Use for its length; end()
// keeps later calls out, cancels `closing` (a call waiting for the
// controller gives up at once) and waits for the calls that hold one.
// Calls never wait for each other.
template <typename Server>
class ServerLife {
public:
    explicit ServerLife(Server* server) : server_(server) {}
    ServerLife(const ServerLife&) = delete;
    ServerLife& operator=(const ServerLife&) = delete;

    class Use {
    public:
        Use() = default;
        Use(Use&& o) noexcept : life_(o.life_) { o.life_ = nullptr; }
        Use& operator=(Use&&) = delete;
        Use(const Use&) = delete;
        ~Use()
        {
            if (life_)
                life_->leave();
        }
        explicit operator bool() const { return life_ != nullptr; }
        Server* operator->() const { return life_->server_; }
        Server& operator*() const { return *life_->server_; }

    private:
        friend class ServerLife;
        explicit Use(ServerLife* life) : life_(life) {}
        ServerLife* life_ = nullptr;
    };

    // Empty once end() began.
    Use use()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (ended_)
            return Use();
        ++users_;
        return Use(this);
    }

    // Later or repeated calls return at once.
    void end()
    {
        closing_.cancel();
        std::unique_lock<std::mutex> lock(mutex_);
        ended_ = true;
        left_.wait(lock, [this] { return users_ == 0; });
    }

    ICancellable& closing() { return closing_; }

private:
    void leave()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (--users_ == 0)
            left_.notify_all();
    }

    Server* const server_;
    std::mutex mutex_;
    std::condition_variable left_;
    int users_ = 0;
    bool ended_ = false;
    ControlledCancellable closing_;
};

}  // namespace Telk
