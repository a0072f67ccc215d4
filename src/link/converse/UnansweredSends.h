#pragma once

#include <chrono>
#include <cstddef>
#include <deque>

#include "core/values/CBytes.h"

namespace Telk {

// The sends on a link that is one byte stream (serial, Bluetooth LE) whose
// replies have not been read yet, oldest first. The controller answers the
// frames it gets in their order, but a reply carries no mark of its frame:
// one that comes after its exchange stopped waiting (its wait ended, or it
// made way for a stop) is read by a later exchange. Every whole reply read
// answers the oldest send still owed one; a stop counts only a reply that
// answers a send of its own frame (see mayBeOwnReply), and is sent again
// otherwise. A reply lost on the way, or thrown away unread with the read
// buffer, leaves its send owed: a stop then passes over a reply of its own
// once and sends again, which does no harm. Not thread-safe: the link's
// turns keep one exchange at a time.
class UnansweredSends {
public:
    using Clock = std::chrono::steady_clock;
    // A send is owed its reply this long at most. A controller silent that
    // long is found lost, and nothing more is sent to it.
    static constexpr std::chrono::seconds kLongestOwed{10};
    // Kept at most; the oldest are forgotten first.
    static constexpr std::size_t kMostKept = 64;

    // The frame went out.
    void sent(const CBytes& frame, Clock::time_point at = Clock::now());
    // A whole reply was read: the oldest send still owed one is answered.
    // Whether that send was of `frame`, or none was owed (a reply that can
    // only be to the exchange under way).
    bool mayBeOwnReply(const CBytes& frame, Clock::time_point now = Clock::now());
    // A whole reply was read outside an exchange's wait (what came between
    // two exchanges): the oldest send still owed one is answered.
    void answered(Clock::time_point now = Clock::now());
    // Whether a reply may still come for a send.
    bool anyOwed(Clock::time_point now = Clock::now());

private:
    void forgetLost(Clock::time_point now);

    struct Send {
        CBytes frame;
        Clock::time_point at;
    };
    std::deque<Send> sends_;
};

}  // namespace Telk
