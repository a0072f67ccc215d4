#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <set>
#include <utility>

namespace Telk {

// Whose exchange a link carries next, one at a time: a stop that has not
// gone out yet first, then the stops that have (made way for a newer one),
// then every other exchange; within each, in the order they first asked.
// An exchange that made way keeps its place.
class LinkTurns {
public:
    struct Ticket {
        explicit Ticket(bool isStop) : stop(isStop) {}
        const bool stop;
        // Its frame went out once at least.
        bool sent = false;
        std::uint64_t number = 0;
    };

    // Blocks until the link is free and the ticket is next.
    void take(Ticket& ticket);
    // The exchange ended, or made way: the next one goes.
    void give();
    // A stop that has not gone out yet waits for the link.
    bool unsentStopWaits() const { return unsentStops_.load() > 0; }

    // For a transport converser, at a point of its exchange where it could
    // end its wait and be sent again later: true when a stop that has not
    // gone out yet waits for the link (another thread's). The exchange is
    // then to end at once, with any outcome, and the link sends it again,
    // as a new exchange, once the stops went out. Ask only where sending
    // the frame again is allowed (its resend count is above 0): a frame
    // that may go out only once (it would move an axis twice) never makes
    // way. False outside an exchange run on a link's turns.
    static bool makeWayForAStop();

    // The link's side: the transport's exchange on the calling thread runs
    // on these turns while this lives; afterwards, whether it made way.
    class Exchange {
    public:
        explicit Exchange(const LinkTurns& turns);
        ~Exchange();
        Exchange(const Exchange&) = delete;
        Exchange& operator=(const Exchange&) = delete;
        bool madeWay() const;

    private:
        const LinkTurns* outerTurns_;
        bool outerMadeWay_;
    };

private:
    static int rank(const Ticket& t) { return t.stop ? (t.sent ? 1 : 0) : 2; }

    std::mutex mutex_;
    std::condition_variable turn_;
    bool busy_ = false;
    std::uint64_t issued_ = 0;
    // (rank, number) of every exchange waiting; the first goes next.
    std::set<std::pair<int, std::uint64_t>> waiting_;
    std::atomic<int> unsentStops_{0};
};

}  // namespace Telk
