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
//
// With a window, the stream buffers that many bytes at most ahead of the
// handler, as a host does, and reads on (to the window again) only when
// readOn() is called, between handler calls.
class MemoryStream : public INetServer::IStream {
public:
    explicit MemoryStream(std::string in) : in_(std::move(in)), buffered_(in_.size()) {}
    MemoryStream(std::string in, std::size_t window) : in_(std::move(in)), window_(window) { readOn(); }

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
    long long bytesAvailable() const override { return static_cast<long long>(buffered_ - pos_); }
    long long skip(long long n) override
    {
        const long long k = std::min<long long>(n, bytesAvailable());
        pos_ += static_cast<std::size_t>(k);
        return k;
    }
    // Behind the answers still to be made, as the host sends them.
    long long write(const char* buf, long long n) override
    {
        ++answers;
        if (!later_.empty()) {
            later_.push_back([bytes = std::string(buf, static_cast<std::size_t>(n))](ICancellable&) { return bytes; });
            return n;
        }
        out.append(buf, static_cast<std::size_t>(n));
        return n;
    }
    void close() override { closed = true; }
    void answerLater(INetServer::AnswerWork work) override
    {
        ++answers;
        later_.push_back(std::move(work));
    }
    void answerInTurn(INetServer::AnswerWork work) override
    {
        ++answers;
        if (!later_.empty()) {
            later_.push_back(std::move(work));
            return;
        }
        NullCancellable wanted;
        out += work(wanted);
    }
    void wakeAfter(std::chrono::milliseconds delay) override { wake = delay; }
    bool moreThanBuffered() const override { return buffered_ < in_.size(); }
    // All of it has arrived.
    std::string peekArrived() override { return in_.substr(pos_); }
    long long bytesArrived() const override { return static_cast<long long>(in_.size() - pos_); }
    long long answersRoom() const override { return room; }
    void readOnLater() override { readLater = true; }
    std::unique_ptr<INetServer::ClientState>& clientState() override { return state_; }

    // More of the client's bytes arrive (buffered as the window lets).
    void arrive(const std::string& more)
    {
        in_ += more;
        if (!window_)
            buffered_ = in_.size();
    }
    // Buffers what has arrived, up to the window.
    void readOn() { buffered_ = window_ ? std::min(in_.size(), pos_ + window_) : in_.size(); }
    // The bytes the handler has taken so far.
    std::size_t taken() const { return pos_; }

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
    // The answers the handler gave (written, or to be made), empty ones too.
    std::size_t answers = 0;
    // What answersRoom() tells; the handler's wish to be called again.
    long long room = 1 << 20;
    bool readLater = false;

private:
    long long read(char* buf, long long n)
    {
        const long long k = peek(buf, n);
        pos_ += static_cast<std::size_t>(k);
        return k;
    }
    std::string in_;
    std::size_t window_ = 0;
    std::size_t buffered_ = 0;
    std::size_t pos_ = 0;
    std::vector<INetServer::AnswerWork> later_;
    std::unique_ptr<INetServer::ClientState> state_;
};

}  // namespace Telk::Test
