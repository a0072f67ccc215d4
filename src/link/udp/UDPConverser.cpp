#include "link/udp/UDPConverser.h"

#include <algorithm>
#include <chrono>

#include "link/converse/LinkTurns.h"
#include "link/converse/ThreadRetryCount.h"

namespace Telk {

namespace {
// Longest uninterrupted wait for a reply: a cancellation is seen within it.
constexpr unsigned kWaitSliceMs = 25;
}  // namespace

UDPConverser::UDPConverser(std::shared_ptr<IUDP> udp, std::shared_ptr<IConnectionSettings> settings,
                           std::shared_ptr<ICancellable> cancellable)
    : udp_(std::move(udp)), settings_(std::move(settings)), cancellable_(std::move(cancellable))
{
}

CmdResp<CBytes> UDPConverser::converse(const CBytes& frame)
{
    using Clock = std::chrono::steady_clock;
    if (cancellable_->isCancelled())
        return CmdResp<CBytes>(CmdRetType_::Cancel);
    // The time-out is read at every exchange (the settings page may change
    // it while connected); the transport is told before it chooses a port,
    // so that a port that sent under a longer one rests for that one.
    const int timeoutMs = settings_->readTimeoutMsForType();
    udp_->setReadTimeoutMs(static_cast<unsigned>(std::max(timeoutMs, 0)));
    // Another port for every exchange: a reply to the last frame, late or
    // duplicated, is then sent where nothing listens for it now.
    if (!udp_->changeLocalPort())
        return CmdResp<CBytes>(CmdRetType_::Timeout);
    udp_->clearReadBuffer();
    const int retries = retryCountForThisThread(settings_->maxRetryCount());
    const auto timeout = std::chrono::milliseconds(timeoutMs);
    // A stop that made way for another one goes on with the sends it has
    // left.
    for (int attempt = LinkTurns::earlierSends();; ++attempt) {
        if (cancellable_->isCancelled())
            return CmdResp<CBytes>(CmdRetType_::Cancel);
        LinkTurns::sending();
        if (!udp_->write(frame)) {
            emit converseTimeout();
            return CmdResp<CBytes>(CmdRetType_::Timeout);
        }
        const auto deadline = Clock::now() + timeout;
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            CBytes reply = udp_->readWithin(static_cast<unsigned>(std::clamp<long long>(left, 0, kWaitSliceMs)));
            if (!reply.empty())
                return CmdResp<CBytes>::ok(std::move(reply));
            if (left <= static_cast<long long>(kWaitSliceMs))
                break;
            if (cancellable_->isCancelled())
                return CmdResp<CBytes>(CmdRetType_::Cancel);
            // A stop goes out now: this exchange's reply, should it still
            // come, comes to a port no later exchange listens on, and the
            // frame, one that may be sent again, is sent again after it.
            // A stop waits out its own wait.
            if (retries > 0 && LinkTurns::makeWay(false))
                return CmdResp<CBytes>(CmdRetType_::Cancel);
        }
        if (attempt >= retries) {
            emit converseTimeout();
            return CmdResp<CBytes>(CmdRetType_::Timeout);
        }
        // Before the frame goes out again: a stop waiting goes first, and
        // two stops take turns.
        if (LinkTurns::makeWay(true))
            return CmdResp<CBytes>(CmdRetType_::Cancel);
    }
}

}  // namespace Telk
