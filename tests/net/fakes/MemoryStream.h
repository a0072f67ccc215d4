#pragma once

#include <algorithm>
#include <cstring>
#include <string>

#include "net/INetServer.h"

namespace Telk::Test {

// A stream over bytes that have all arrived already: a read past them fails
// as a read whose data stopped, after taking what there was.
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

    std::string out;
    bool closed = false;

private:
    long long read(char* buf, long long n)
    {
        const long long k = peek(buf, n);
        pos_ += static_cast<std::size_t>(k);
        return k;
    }
    std::string in_;
    std::size_t pos_ = 0;
};

}  // namespace Telk::Test
