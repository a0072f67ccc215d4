#pragma once

// A client that sends one pattern over and over from a thread of its own,
// as fast as the server takes it, until stopped or until the server closes
// the connection. It reads and drops whatever comes back, or never reads.
// Talks to 127.0.0.1 only.
//
// A client that never reads may connect as one behind a slow link does:
// with a small receive buffer and small segments. The system then holds a
// few tens of kilobytes of the answers on both ends of the connection, and
// the rest waits in the server soon, rather than once megabytes of small
// answers have filled the system's buffers (on loopback, whose segments are
// 64 KiB, the sending end's buffer starts at megabytes).

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <netinet/in.h>
#include <netinet/tcp.h>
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

    enum class Link { Loopback, Slow };

    FloodClient(std::uint16_t port, const std::string& pattern, Replies replies, Link link = Link::Loopback)
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // Before connecting: the window and the segment size are offered
        // then, and the server's end sizes its buffer by them.
        if (link == Link::Slow) {
            const int receiveBuffer = 4096;
            const int segment = 536;
            ::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
            ::setsockopt(fd_, IPPROTO_TCP, TCP_MAXSEG, &segment, sizeof segment);
        }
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
