#include "link/serial/TelkSerialPortConverser.h"

#include <algorithm>
#include <chrono>

#include "link/converse/LinkTurns.h"
#include "link/converse/ThreadRetryCount.h"

namespace Telk {

namespace {
// Longest uninterrupted wait for the first byte of a reply: a cancellation
// is seen within it.
constexpr unsigned kWaitSliceMs = 25;
// Wait for each byte after the first.
constexpr unsigned kNextByteMs = 10;
// A line that keeps sending without ever ending a reply (wrong baud rate,
// a broken device) must not hold the link: past this many bytes the reader
// gives up with what it has, which the protocol converser rejects as Other.
// Bytes without a reply marker are no reply at all: Other at once.
constexpr size_t kMaxReplyBytes = 1500;
}  // namespace

TelkSerialPortConverser::TelkSerialPortConverser(std::shared_ptr<IConnectionSettings> settings,
                                                 std::shared_ptr<ISerialPort> port,
                                                 std::shared_ptr<ICancellable> cancellable)
    : settings_(std::move(settings)), port_(std::move(port)), cancellable_(std::move(cancellable))
{
}

unsigned TelkSerialPortConverser::readTimeoutMs() const
{
    return static_cast<unsigned>(settings_->readTimeoutMsForType());
}

CmdResp<CBytes> TelkSerialPortConverser::converse(const CBytes& frame)
{
    using Clock = std::chrono::steady_clock;
    const bool stop = LinkTurns::stopExchange();
    // What came since the last exchange: nothing owed a reply, it is no
    // reply to anything. A stop reads it as it reads every reply, one may be
    // its own (sent before it made way for another stop).
    if (!unanswered_.anyOwed())
        port_->clearReadBuffer();
    else if (!stop)
        passOverWaitingReplies();
    const int retries = retryCountForThisThread(settings_->maxRetryCount());
    // A stop that made way for another one goes on with the sends it has
    // left.
    for (int attempt = LinkTurns::earlierSends();; ++attempt) {
        if (cancellable_->isCancelled())
            return CmdResp<CBytes>(CmdRetType_::Cancel);
        LinkTurns::sending();
        if (!port_->write(frame))
            return CmdResp<CBytes>(CmdRetType_::Timeout);
        unanswered_.sent(frame);
        const auto deadline = Clock::now() + std::chrono::milliseconds(readTimeoutMs());
        CmdResp<CBytes> r(CmdRetType_::Timeout);
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            r = read(static_cast<unsigned>(std::max<long long>(left, 0)));
            if (r.ret.type != CmdRetType_::Ok)
                break;
            // A reply late for an earlier frame is no stop's: its own may
            // still come within this wait, or it is sent again.
            if (unanswered_.mayBeOwnReply(frame) || !stop)
                return r;
        }
        if (r.ret.type != CmdRetType_::Timeout)
            return r;
        if (attempt >= retries) {
            emit converseTimeout();
            return r;
        }
        // A stop goes out before this frame is sent again (two stops take
        // turns). Not during the wait: a reply that is only slow would be
        // read by the stop, which would have to pass over it and wait on.
        if (LinkTurns::makeWay(true))
            return CmdResp<CBytes>(CmdRetType_::Cancel);
    }
}

void TelkSerialPortConverser::passOverWaitingReplies()
{
    while (read(0).ret.type == CmdRetType_::Ok)
        unanswered_.answered();
    port_->clearReadBuffer();
}

CmdResp<CBytes> TelkSerialPortConverser::read(unsigned timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    CBytes reply;
    bool started = false;
    char c = 0;
    // The first byte: waited for in slices up to the read time-out.
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (port_->readByte(static_cast<unsigned>(std::clamp<long long>(left, 0, kWaitSliceMs)), c))
            break;
        if (left <= static_cast<long long>(kWaitSliceMs))
            return CmdResp<CBytes>(CmdRetType_::Timeout);
        if (cancellable_->isCancelled())
            return CmdResp<CBytes>(CmdRetType_::Cancel);
    }
    for (size_t count = 1;; ++count) {
        if (count > kMaxReplyBytes)
            return started ? CmdResp<CBytes>::ok(std::move(reply)) : CmdResp<CBytes>(CmdRetType_::Other);
        if (!started) {
            if (c == '=' || c == '!') {
                started = true;
                reply.push_back(static_cast<unsigned char>(c));
            }
        } else {
            reply.push_back(static_cast<unsigned char>(c));
            if (c == '\r')
                return CmdResp<CBytes>::ok(std::move(reply));
        }
        if (!port_->readByte(kNextByteMs, c))
            return CmdResp<CBytes>(CmdRetType_::Timeout);
    }
}

}  // namespace Telk
