#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>

#include "core/values/CBytes.h"
#include "link/protocol/ReplyForm.h"

namespace Telk {

// The sends on a link that is one byte stream (serial, Bluetooth LE) whose
// replies have not been read yet, oldest first, each with the exchange that
// made it. The controller answers the frames it gets in their order, but a
// reply carries no mark of its frame: one that comes after its exchange
// stopped waiting (it made way for a stop, or was cancelled) is read by a
// later exchange.
//
// A reply is judged by what it says (ReplyForm): it answers the oldest send
// owed whose frame it can answer, a reply with data an inquiry, a bare one a
// command that only acts, so a stop, whose reply carries no data, never
// counts a read's reply as its own, late or doubled. Sends older than the
// one it answers had their replies lost on the way: they are owed nothing
// more. A wait that runs out after a send (the whole reply time-out) tells
// that every reply that was to come has come or is lost: nothing is owed
// after it. So a lost, doubled or thrown-away reply never puts the record
// out of step past the end of one wait, and nothing owed is forgotten before
// its wait has ended.
//
// Not thread-safe: the link's turns keep one exchange at a time.
class UnansweredSends {
public:
    using Exchange = std::uint64_t;
    // Kept at most; the oldest are forgotten first. Far more than a link
    // can be owed: every wait that runs out clears the record.
    static constexpr std::size_t kMostKept = 64;

    // The frame went out, sent by exchange `by`.
    void sent(Exchange by, const CBytes& frame);
    // A whole reply was read while exchange `current` has the link (0
    // between exchanges). Returns the exchange whose send it answers, 0 when
    // no send owed can have it (a reply doubled on the way, or one whose
    // send was judged lost): nobody's, passed over.
    Exchange answer(const CBytes& reply, Exchange current);
    // The wait after the last send ran out.
    void waitRanOut();
    // Whether a reply may still come for a send.
    bool anyOwed() const { return !sends_.empty(); }

    // A reply with data that answered an exchange while another had the
    // link (the first made way for a stop): kept for it, and handed to it
    // once when it comes back.
    std::optional<CBytes> takeKept(Exchange ex);

private:
    struct Send {
        Exchange by;
        ReplyForm::Expect expect;
    };
    std::deque<Send> sends_;
    std::optional<std::pair<Exchange, CBytes>> kept_;
};

}  // namespace Telk
