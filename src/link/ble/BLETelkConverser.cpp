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
    ble_->clearReadBuffer();
    const int retries = retryCountForThisThread(settings_->maxRetryCount());
    // Every notification since the frame was first written: the rest of a
    // reply that missed an attempt's wait still completes it.
    CBytes received;
    for (int attempt = 0;; ++attempt) {
        if (cancellable_->isCancelled())
            return CmdResp<CBytes>(CmdRetType_::Cancel);
        if (!ble_->write(frame)) {
            emit converseTimeout();
            return CmdResp<CBytes>(CmdRetType_::Timeout);
        }
        for (;;) {
            const CBytes chunk = ble_->read();
            if (chunk.empty())
                break;  // nothing within the wait: this attempt timed out
            received.Append(chunk);
            if (received.vec().back() == '\r')
                return CmdResp<CBytes>::ok(completeReply(received));
            if (received.size() > kMaxReplyBytes)
                return CmdResp<CBytes>::ok(std::move(received));
            if (cancellable_->isCancelled())
                return CmdResp<CBytes>(CmdRetType_::Cancel);
        }
        if (attempt >= retries) {
            emit converseTimeout();
            return CmdResp<CBytes>(CmdRetType_::Timeout);
        }
        // A stop goes out before this frame is sent again. Not during the
        // wait: the notifications carry no mark of their frame, and a reply
        // that is only slow would be taken for the stop's.
        if (LinkTurns::makeWayForAStop())
            return CmdResp<CBytes>(CmdRetType_::Cancel);
    }
}

}  // namespace Telk
