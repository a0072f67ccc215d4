#pragma once

// A client that sends one pattern over and over from a thread of its own,
// as fast as the server takes it, until stopped or until the server closes
// the connection. It reads and drops whatever comes back, or never reads.
// Talks to 127.0.0.1 only.

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "net/fakes/LoopbackClient.h"

namespace Telk::Test {

class FloodClient {
public:
    enum class Replies { Read, Ignore };

    FloodClient(std::uint16_t port, const std::string& pattern, Replies replies)
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in a = loopback(port);
        if (::connect(fd_, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
            closed_ = true;
            return;
        }
        while (block_.size() < 64 * 1024)
            block_ += pattern;
        thread_ = std::thread([this, replies] { run(replies == Replies::Read); });
    }
    ~FloodClient()
    {
        stop();
        ::close(fd_);
    }
    FloodClient(const FloodClient&) = delete;
    FloodClient& operator=(const FloodClient&) = delete;

    void stop()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
    }
    long long sent() const { return sent_; }
    // The server closed or reset the connection.
    bool closedByServer() const { return closed_; }

private:
    void run(bool readReplies)
    {
        std::size_t offset = 0;
        char sink[65536];
        while (!stop_ && !closed_) {
            pollfd p{fd_, static_cast<short>(POLLOUT | (readReplies ? POLLIN : 0)), 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            if (p.revents & (POLLERR | POLLHUP)) {
                closed_ = true;
                break;
            }
            if (p.revents & POLLIN) {
                const ssize_t r = ::recv(fd_, sink, sizeof sink, MSG_DONTWAIT);
                if (r == 0 || (r < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
                    closed_ = true;
                    break;
                }
            }
            if (p.revents & POLLOUT) {
                const ssize_t w = ::send(fd_, block_.data() + offset, block_.size() - offset,
                                         MSG_DONTWAIT | MSG_NOSIGNAL);
                if (w < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
                    closed_ = true;
                    break;
                }
                if (w > 0) {
                    sent_ += w;
                    // Whole patterns only: the server sees one request after
                    // another.
                    offset = (offset + static_cast<std::size_t>(w)) % block_.size();
                }
            }
        }
    }

    int fd_ = -1;
    std::string block_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> closed_{false};
    std::atomic<long long> sent_{0};
};

}  // namespace Telk::Test
