#include "link/ble/BLETelkConverser.h"

#include "link/converse/LinkTurns.h"
#include "link/converse/ThreadRetryCount.h"

namespace Telk {

namespace {

// The bytes gathered for one frame may begin with the unfinished reply to an
// earlier attempt whose rest never came; replies start with "=" or "!" and
// carry only hexadecimal digits, so the complete reply is the part from the
// last start marker on.
CBytes completeReply(const CBytes& received)
{
    for (size_t i = received.size(); i-- > 0;) {
        if (received[i] == '=' || received[i] == '!')
            return received.Slice(i, received.size());
    }
    return received;
}

// The first whole reply in `received` (from a start marker to the carriage
// return after it), taken out with what came before it; empty when none
// has ended yet.
CBytes takeWholeReply(CBytes& received)
{
    size_t start = received.size();
    for (size_t i = 0; i < received.size(); ++i) {
        if (received[i] == '=' || received[i] == '!') {
            start = i;
            break;
        }
    }
    for (size_t i = start; i < received.size(); ++i) {
        if (received[i] == '\r') {
            CBytes reply = received.Slice(start, i + 1);
            received = received.Slice(i + 1, received.size());
            return reply;
        }
    }
    return {};
}

// Whole replies in what an exchange took as one.
int wholeReplies(const CBytes& received)
{
    CBytes rest = received;
    int n = 0;
    while (!takeWholeReply(rest).empty())
        ++n;
    return n;
}

}  // namespace

BLETelkConverser::BLETelkConverser(std::shared_ptr<ITelkBLE> ble, std::shared_ptr<IConnectionSettings> settings,
                                   std::shared_ptr<ICancellable> cancellable)
    : ble_(std::move(ble)), settings_(std::move(settings)), cancellable_(std::move(cancellable))
{
}

CmdResp<CBytes> BLETelkConverser::converse(const CBytes& frame)
{
    if (cancellable_->isCancelled())
        return CmdResp<CBytes>(CmdRetType_::Cancel);
    const bool stop = LinkTurns::stopExchange();
    // A stop reads what came since the last exchange while a reply is owed:
    // one may be its own (sent before it made way for another stop), the
    // others it passes over. Otherwise it is no reply to this frame.
    if (!stop || !unanswered_.anyOwed())
        ble_->clearReadBuffer();
    const int retries = retryCountForThisThread(settings_->maxRetryCount());
    // Every notification since the frame was first written: the rest of a
    // reply that missed an attempt's wait still completes it.
    CBytes received;
    // A stop that made way for another one goes on with the sends it has
    // left.
    for (int attempt = LinkTurns::earlierSends();; ++attempt) {
        if (cancellable_->isCancelled())
            return CmdResp<CBytes>(CmdRetType_::Cancel);
        LinkTurns::sending();
        if (!ble_->write(frame)) {
            emit converseTimeout();
            return CmdResp<CBytes>(CmdRetType_::Timeout);
        }
        unanswered_.sent(frame);
        for (;;) {
            const CBytes chunk = ble_->read();
            if (chunk.empty())
                break;  // nothing within the wait: this attempt timed out
            received.Append(chunk);
            if (stop) {
                // Each whole reply answers the oldest send owed one: a late
                // reply to an earlier frame is passed over.
                for (CBytes reply = takeWholeReply(received); !reply.empty(); reply = takeWholeReply(received)) {
                    if (unanswered_.mayBeOwnReply(frame))
                        return CmdResp<CBytes>::ok(std::move(reply));
                }
            } else if (received.vec().back() == '\r') {
                for (int n = wholeReplies(received); n > 0; --n)
                    unanswered_.answered();
                return CmdResp<CBytes>::ok(completeReply(received));
            }
            if (received.size() > kMaxReplyBytes)
                return CmdResp<CBytes>::ok(std::move(received));
            if (cancellable_->isCancelled())
                return CmdResp<CBytes>(CmdRetType_::Cancel);
        }
        if (attempt >= retries) {
            emit converseTimeout();
            return CmdResp<CBytes>(CmdRetType_::Timeout);
        }
        // A stop goes out before this frame is sent again (two stops take
        // turns). Not during the wait: a reply that is only slow would be
        // read by the stop, which would have to pass over it and wait on.
        if (LinkTurns::makeWay(true))
            return CmdResp<CBytes>(CmdRetType_::Cancel);
    }
}

}  // namespace Telk
