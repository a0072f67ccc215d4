#include "link/converse/ByteStreamConverser.h"

#include <algorithm>
#include <chrono>

#include "link/converse/LinkTurns.h"
#include "link/converse/ThreadRetryCount.h"

namespace Telk {

namespace {
using Clock = std::chrono::steady_clock;
// Longest uninterrupted wait for a reply: a cancellation, or a stop waiting
// for the link, is seen within it.
constexpr unsigned kWaitSliceMs = 25;

long long msLeft(Clock::time_point until)
{
    return std::max<long long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count(), 0);
}
}  // namespace

ByteStreamConverser::ByteStreamConverser(std::shared_ptr<IConnectionSettings> settings,
                                         std::shared_ptr<ICancellable> cancellable, bool silentWriteFailure)
    : settings_(std::move(settings)), cancellable_(std::move(cancellable)), silentWriteFailure_(silentWriteFailure)
{
}

ByteStreamConverser::Next ByteStreamConverser::nextReply(unsigned waitMs, CBytes& out)
{
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        if (std::optional<CBytes> r = replies_.take()) {
            out = std::move(*r);
            return Next::Reply;
        }
        if (replies_.overlong()) {
            std::optional<CBytes> cut = replies_.takeOverlong();
            out = cut ? std::move(*cut) : CBytes();
            return Next::Overlong;
        }
        const CBytes got = readSome(static_cast<unsigned>(msLeft(until)));
        if (got.empty())
            return Next::Nothing;
        replies_.push(got);
    }
}

CmdResp<CBytes> ByteStreamConverser::converse(const CBytes& frame)
{
    if (cancellable_->isCancelled())
        return CmdResp<CBytes>(CmdRetType_::Cancel);
    const UnansweredSends::Exchange self = LinkTurns::exchange();
    // A reply with data that came for this exchange while it made way.
    if (std::optional<CBytes> kept = owed_.takeKept(self))
        return CmdResp<CBytes>::ok(std::move(*kept));
    // What came since the last exchange: while nothing is owed, it is no
    // reply to anything. Otherwise each whole reply answers a send owed one,
    // one of this exchange's among them where it made way before.
    if (!owed_.anyOwed()) {
        dropInput();
        replies_.clear();
    } else {
        CBytes reply;
        Next next;
        while ((next = nextReply(0, reply)) == Next::Reply) {
            if (owed_.answer(reply, self) == self)
                return CmdResp<CBytes>::ok(std::move(reply));
        }
    }
    const int retries = retryCountForThisThread(settings_->maxRetryCount());
    // A stop that made way for another one goes on with the sends it has
    // left.
    for (int attempt = LinkTurns::earlierSends();; ++attempt) {
        if (cancellable_->isCancelled())
            return CmdResp<CBytes>(CmdRetType_::Cancel);
        LinkTurns::sending();
        if (!writeFrame(frame)) {
            if (!silentWriteFailure_)
                emit converseTimeout();
            return CmdResp<CBytes>(CmdRetType_::Timeout);
        }
        owed_.sent(self, frame);
        const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(replyWaitMs());
        for (;;) {
            const long long left = msLeft(deadline);
            CBytes reply;
            const Next next = nextReply(static_cast<unsigned>(std::min<long long>(left, kWaitSliceMs)), reply);
            if (next == Next::Reply) {
                if (owed_.answer(reply, self) == self)
                    return CmdResp<CBytes>::ok(std::move(reply));
                continue;  // another exchange's, or nobody's: passed over
            }
            if (next == Next::Overlong) {
                if (reply.empty())
                    return CmdResp<CBytes>(CmdRetType_::Other);
                return CmdResp<CBytes>::ok(std::move(reply));
            }
            if (hungUp())
                return CmdResp<CBytes>(CmdRetType_::Timeout);
            if (Clock::now() >= deadline)
                break;
            if (cancellable_->isCancelled())
                return CmdResp<CBytes>(CmdRetType_::Cancel);
            // A stop goes out now: this frame may be sent again, and its
            // reply, should it come meanwhile, is told from the stop's.
            // Not while part of a reply is under way: the stop would find
            // it ended only after its own frame. A stop waits out its own
            // wait.
            if (retries > 0 && !replies_.midReply() && LinkTurns::makeWay(false))
                return CmdResp<CBytes>(CmdRetType_::Cancel);
        }
        // The whole wait ran out after the last send: every reply that was
        // to come has come or is lost.
        owed_.waitRanOut();
        if (attempt >= retries) {
            emit converseTimeout();
            return CmdResp<CBytes>(CmdRetType_::Timeout);
        }
        // A stop goes out before this frame is sent again (two stops take
        // turns).
        if (LinkTurns::makeWay(true))
            return CmdResp<CBytes>(CmdRetType_::Cancel);
    }
}

}  // namespace Telk
