#pragma once

#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
    // Behind the answers still to be made, as the host sends them.
    long long write(const char* buf, long long n) override
    {
        if (!later_.empty()) {
            later_.push_back([bytes = std::string(buf, static_cast<std::size_t>(n))](ICancellable&) { return bytes; });
            return n;
        }
        out.append(buf, static_cast<std::size_t>(n));
        return n;
    }
    void close() override { closed = true; }
    void answerLater(INetServer::AnswerWork work) override { later_.push_back(std::move(work)); }
    void answerInTurn(INetServer::AnswerWork work) override
    {
        if (!later_.empty()) {
            later_.push_back(std::move(work));
            return;
        }
        NullCancellable wanted;
        out += work(wanted);
    }
    void wakeAfter(std::chrono::milliseconds delay) override { wake = delay; }
    std::unique_ptr<INetServer::ClientState>& clientState() override { return state_; }

    // Makes the answers the handler left for later, in order, on this
    // thread, and appends them to `out`; false when there was none.
    bool answerPending()
    {
        if (later_.empty())
            return false;
        NullCancellable wanted;
        while (!later_.empty()) {
            INetServer::AnswerWork work = std::move(later_.front());
            later_.erase(later_.begin());
            out += work(wanted);
        }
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
    std::vector<INetServer::AnswerWork> later_;
    std::unique_ptr<INetServer::ClientState> state_;
};

}  // namespace Telk::Test
