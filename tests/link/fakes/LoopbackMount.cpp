/*
 * Runs a UDP responder on one 127.x.y.z address. The constructor binds the socket (port 0 lets the
 * system choose), reads the bound port back, opens a wake pipe and only then starts run() on its
 * own thread. run() records each datagram under m_ and answers its sender. The destructor writes
 * to the pipe to stop that thread before closing any descriptor. onAddresses builds a set of these
 * that share one port.
 */
#include "link/fakes/LoopbackMount.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace Telk::Test {

LoopbackMount::LoopbackMount(std::string address, std::uint16_t port) : address_(std::move(address))
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    // Loopback only, whatever a test asks for.
    if (inet_pton(AF_INET, address_.c_str(), &a.sin_addr) != 1 || (ntohl(a.sin_addr.s_addr) >> 24) != 127)
        throw std::invalid_argument("LoopbackMount: not a loopback address: " + address_);
    fd_ = ::socket(AF_INET, SOCK_DGRAM, 0);
    // A failed socket or bind does not throw: fd_ is left at -1 and no pipe or thread is made, so
    // bound() is false, the destructor has nothing to join, and onAddresses can try another port.
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
        return;
    }
    // With port 0 the chosen port is known only after bind, so getsockname reads it back into
    // port_.
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
    // The thread starts last, so run() only ever sees fd_ and both pipe ends already set.
    if (::pipe(wake_) != 0)
        throw std::runtime_error("LoopbackMount: pipe");
    thread_ = std::thread([this] { run(); });
}

LoopbackMount::~LoopbackMount()
{
    if (thread_.joinable()) {
        // One byte on the pipe makes the read end readable, which ends run(); the join comes
        // before any close, so run() never polls a closed descriptor.
        const char c = 'x';
        (void)!::write(wake_[1], &c, 1);
        thread_.join();
    }
    for (int fd : {fd_, wake_[0], wake_[1]})
        if (fd >= 0)
            ::close(fd);
}

void LoopbackMount::setVersion(const std::string& digits)
{
    std::lock_guard<std::mutex> l(m_);
    version_ = digits;
}

std::vector<std::string> LoopbackMount::frames() const
{
    std::lock_guard<std::mutex> l(m_);
    return frames_;
}

void LoopbackMount::run()
{
    for (;;) {
        pollfd p[2] = {{fd_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(p, 2, -1) < 0)
            continue;
        // The wake pipe is checked before the socket, so a datagram still queued at shutdown is
        // dropped.
        if (p[1].revents)
            return;
        char buf[1500];
        sockaddr_in from{};
        socklen_t len = sizeof from;
        const ssize_t n = ::recvfrom(fd_, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &len);
        if (n <= 0)
            continue;
        std::string frame(buf, static_cast<size_t>(n));
        // Only one trailing carriage return is stripped, so ":e1\r" is recorded as ":e1".
        if (!frame.empty() && frame.back() == '\r')
            frame.pop_back();
        std::string reply;
        {
            std::lock_guard<std::mutex> l(m_);
            frames_.push_back(frame);
            // With an empty version the frame is still recorded, but nothing is sent; continue
            // leaves the block and releases the lock.
            if (version_.empty())
                continue;
            // A frame whose second byte is 'e', such as ":e1", gets "=032710\r" with the default
            // version; every other frame of two or more bytes gets a bare "=\r".
            reply = frame.size() >= 2 && frame[1] == 'e' ? "=" + version_ + "\r" : "=\r";
        }
        ::sendto(fd_, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&from), len);
    }
}

std::vector<std::unique_ptr<LoopbackMount>> LoopbackMount::onAddresses(const std::vector<std::string>& addresses)
{
    // The first mount takes port 0, and every later one binds the port the first got. If any bind
    // fails, the mounts built so far are destroyed at the end of the attempt, which frees that
    // port for the next try. An empty list returns an empty vector on the first attempt.
    for (int attempt = 0; attempt < 50; ++attempt) {
        std::vector<std::unique_ptr<LoopbackMount>> mounts;
        std::uint16_t port = 0;
        for (const std::string& a : addresses) {
            auto m = std::make_unique<LoopbackMount>(a, port);
            if (!m->bound())
                break;
            port = m->port();
            mounts.push_back(std::move(m));
        }
        if (mounts.size() == addresses.size())
            return mounts;
    }
    throw std::runtime_error("LoopbackMount: no common free port");
}

}  // namespace Telk::Test
