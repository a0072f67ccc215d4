#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <set>
#include <utility>

namespace Telk {

// Whose exchange a link carries next, one at a time: a stop that has not
// gone out yet first, then the stops that have (made way for another one),
// then every other exchange. Other exchanges go in the order they first
// asked, and one that made way keeps its place. A stop that made way goes
// behind the stops waiting then, so two stops take turns: each one's first
// send and each resend in turn with the other's.
class LinkTurns {
public:
    struct Ticket {
        explicit Ticket(bool isStop) : stop(isStop), exchange(newExchange()) {}
        const bool stop;
        // Names the exchange through all its turns (see exchange()).
        const std::uint64_t exchange;
        // Its frame went out once at least.
        bool sent = false;
        std::uint64_t number = 0;
        // A stop's sends in its earlier turns: a stop that made way for
        // another one goes on with the sends it has left.
        int sends = 0;
    };

    // Blocks until the link is free and the ticket is next.
    void take(Ticket& ticket);
    // The exchange ended, or made way: the next one goes.
    void give();
    // A stop waits for the link.
    bool stopWaits() const { return stopsWaiting_.load() > 0; }

    // For a transport converser, at a point of its exchange where it could
    // end at once, with any outcome, and be sent again later as the link's
    // next turn: true when it is to do so now. The exchange then ends, and
    // the link sends it again once its turn comes back.
    //
    // Any exchange but a stop makes way for a stop waiting for the link,
    // during its wait for a reply (`betweenSends` false: where the link
    // tells its reply from the stop's, should it come meanwhile) or before
    // it sends its frame again (`betweenSends` true). Ask only where sending the frame
    // again is allowed (its resend count is above 0): a frame that may go
    // out only once (it would move an axis twice) never makes way.
    //
    // A stop never cuts its own wait short: it makes way only before it
    // sends its frame again, for another stop waiting, and then goes on
    // with the sends it has left (earlierSends()).
    //
    // False outside an exchange run on a link's turns.
    static bool makeWay(bool betweenSends);
    // Whether the exchange the calling thread runs on a link's turns is a
    // stop.
    static bool stopExchange();
    // The sends the calling thread's exchange made in its earlier turns: 0
    // but for a stop that made way. The transport counts its attempts on
    // from there.
    static int earlierSends();
    // The transport sends the frame (once per attempt).
    static void sending();
    // The exchange the calling thread runs on a link's turns, the same in
    // each of its turns (one that made way comes back as itself); outside
    // the turns a new one at each call. Never 0.
    static std::uint64_t exchange();

    // The link's side: the transport's exchange on the calling thread runs
    // on these turns while this lives; afterwards, whether it made way.
    class Exchange {
    public:
        Exchange(const LinkTurns& turns, Ticket& ticket);
        ~Exchange();
        Exchange(const Exchange&) = delete;
        Exchange& operator=(const Exchange&) = delete;
        bool madeWay() const;

    private:
        const LinkTurns* outerTurns_;
        Ticket* outerTicket_;
        bool outerMadeWay_;
    };

private:
    static std::uint64_t newExchange();
    static int rank(const Ticket& t) { return t.stop ? (t.sent ? 1 : 0) : 2; }

    std::mutex mutex_;
    std::condition_variable turn_;
    bool busy_ = false;
    std::uint64_t issued_ = 0;
    // (rank, number) of every exchange waiting; the first goes next.
    std::set<std::pair<int, std::uint64_t>> waiting_;
    std::atomic<int> stopsWaiting_{0};
};

}  // namespace Telk
