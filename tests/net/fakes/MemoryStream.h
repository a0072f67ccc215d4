#pragma once

#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "core/threads/NullCancellable.h"
#include "net/INetServer.h"

namespace Telk::Test {

// A stream over bytes that have all arrived already: a read past them fails
// as a read whose data stopped, after taking what there was. An answer the
// handler makes later waits here until answerPending() makes it.
class MemoryStream : public INetServer::IStream {
public:
    explicit MemoryStream(std::string in) : in_(std::move(in)) {}

    long long waitRead(char* buf, long long n) override
    {
        if (n == 0)
            return 0;
        const long long got = read(buf, n);
        return got == n ? n : -1;
    }
    long long peek(char* buf, long long n) override
    {
        const long long k = std::min<long long>(n, bytesAvailable());
        std::memcpy(buf, in_.data() + pos_, static_cast<std::size_t>(k));
        return k;
    }
    long long bytesAvailable() const override { return static_cast<long long>(in_.size() - pos_); }
    long long skip(long long n) override
    {
        const long long k = std::min<long long>(n, bytesAvailable());
        pos_ += static_cast<std::size_t>(k);
        return k;
    }
    long long write(const char* buf, long long n) override
    {
        out.append(buf, static_cast<std::size_t>(n));
        return n;
    }
    void close() override { closed = true; }
    void answerLater(INetServer::AnswerWork work) override { later_ = std::move(work); }
    void wakeAfter(std::chrono::milliseconds delay) override { wake = delay; }
    std::unique_ptr<INetServer::ClientState>& clientState() override { return state_; }

    // Makes the answer the handler left for later, on this thread, and
    // appends it to `out`; false when there was none.
    bool answerPending()
    {
        if (!later_)
            return false;
        NullCancellable wanted;
        out += std::exchange(later_, nullptr)(wanted);
        return true;
    }

    std::string out;
    bool closed = false;
    std::optional<std::chrono::milliseconds> wake;

private:
    long long read(char* buf, long long n)
    {
        const long long k = peek(buf, n);
        pos_ += static_cast<std::size_t>(k);
        return k;
    }
    std::string in_;
    std::size_t pos_ = 0;
    INetServer::AnswerWork later_;
    std::unique_ptr<INetServer::ClientState> state_;
};

}  // namespace Telk::Test
