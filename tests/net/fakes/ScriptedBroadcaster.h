#pragma once

// A broadcaster that sends nothing anywhere: each pass of its loop records
// what would have gone out, asks the stop rule, then hands over the replies
// the test queued meanwhile, as the real loop hands over what arrived.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <list>
#include <mutex>
#include <string>
#include <vector>

#include "link/udp/IUDPBroadcaster.h"

namespace Telk::Test {

class ScriptedBroadcaster : public IUDPBroadcaster {
public:
    struct Pass {
        std::uint16_t port;
        std::vector<std::string> messages;
    };

    std::list<UDPBroadcasterResult> broadcast(const CBytes&) override { return {}; }
    std::string broadcastInfoText() override { return {}; }

    void broadcastLoop(std::uint16_t port, const std::list<CBytes>& messages, StopRule stop,
                       ReplyHandler onReply) override
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ++running_;
        }
        for (;;) {
            {
                std::lock_guard<std::mutex> lock(mutex_);
                Pass p{port, {}};
                for (const CBytes& m : messages)
                    p.messages.push_back(m.StdString());
                passes_.push_back(std::move(p));
            }
            if (stop())
                break;
            std::deque<UDPBroadcasterResult> replies;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                replies.swap(queued_);
            }
            for (const UDPBroadcasterResult& r : replies)
                onReply(r);
            std::lock_guard<std::mutex> lock(mutex_);
            delivered_ += replies.size();
            changed_.notify_all();
        }
        std::lock_guard<std::mutex> lock(mutex_);
        --running_;
        changed_.notify_all();
    }

    // A datagram from `from` to be handed over at the next pass.
    void reply(const std::string& from, const std::string& bytes)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queued_.push_back(UDPBroadcasterResult{"127.0.0.1", from, "127.0.0.255", CBytes(bytes)});
        ++queuedTotal_;
    }

    // Waits until every reply queued so far has been handed over.
    bool waitDelivered(int timeoutMs = 3000)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                 [this] { return delivered_ == queuedTotal_; });
    }
    // Waits until no loop runs.
    bool waitStopped(int timeoutMs = 3000)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return running_ == 0; });
    }

    std::vector<Pass> passes() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return passes_;
    }
    int running() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return running_;
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Pass> passes_;
    std::deque<UDPBroadcasterResult> queued_;
    std::size_t queuedTotal_ = 0;
    std::size_t delivered_ = 0;
    int running_ = 0;
};

}  // namespace Telk::Test
