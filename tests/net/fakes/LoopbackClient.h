#pragma once

// A small client for the servers under test. It talks to 127.0.0.1 only.
// Waits are sliced so that, on the thread of the Qt application object,
// queued work (objects living on that thread) keeps running meanwhile.

#include <QCoreApplication>
#include <QThread>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace Telk::Test {

inline sockaddr_in loopback(std::uint16_t port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

// Waits until fd is readable or timeoutMs passes; false on time-out.
inline bool waitReadable(int fd, int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    const bool pump = QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
        pollfd p{fd, POLLIN, 0};
        const int slice = pump ? int(std::min<long long>(std::max<long long>(left, 0), 10)) : int(std::max<long long>(left, 0));
        if (::poll(&p, 1, slice) > 0)
            return true;
        if (left <= 0)
            return false;
        if (pump)
            QCoreApplication::processEvents();
    }
}

// A port on which nothing listens, TCP or UDP, at the moment of the call.
inline std::uint16_t freePort()
{
    for (int attempt = 0; attempt < 50; ++attempt) {
        const int t = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_ANY);
        socklen_t len = sizeof a;
        ::bind(t, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::getsockname(t, reinterpret_cast<sockaddr*>(&a), &len);
        const int u = ::socket(AF_INET, SOCK_DGRAM, 0);
        const bool udpFree = ::bind(u, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        ::close(u);
        ::close(t);
        if (udpFree)
            return ntohs(a.sin_port);
    }
    return 0;
}

// Holds a port (TCP listening and UDP bound) so that a server cannot have it.
class PortBlocker {
public:
    explicit PortBlocker(std::uint16_t port)
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_ANY);
        tcp_ = ::socket(AF_INET, SOCK_STREAM, 0);
        udp_ = ::socket(AF_INET, SOCK_DGRAM, 0);
        ok_ = ::bind(tcp_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(tcp_, 1) == 0
              && ::bind(udp_, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    }
    ~PortBlocker()
    {
        ::close(tcp_);
        ::close(udp_);
    }
    bool ok() const { return ok_; }

private:
    int tcp_ = -1;
    int udp_ = -1;
    bool ok_ = false;
};

class TcpClient {
public:
    TcpClient() = default;
    explicit TcpClient(std::uint16_t port) { connect(port); }
    ~TcpClient() { close(); }
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    bool connect(std::uint16_t port)
    {
        close();
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        const int one = 1;
        ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        const sockaddr_in a = loopback(port);
        connected_ = ::connect(fd_, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
        return connected_;
    }
    bool connected() const { return connected_; }
    void close()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
        connected_ = false;
    }

    bool send(const std::string& bytes) { return send(bytes.data(), bytes.size()); }
    bool send(const void* p, std::size_t n)
    {
        const char* c = static_cast<const char*>(p);
        while (n > 0) {
            const ssize_t w = ::send(fd_, c, n, MSG_NOSIGNAL);
            if (w <= 0)
                return false;
            c += w;
            n -= static_cast<std::size_t>(w);
        }
        return true;
    }

    // What arrives within timeoutMs, then whatever follows within settleMs
    // of the last piece; empty when nothing came.
    std::string receive(int timeoutMs = 3000, int settleMs = 30)
    {
        std::string out;
        if (!waitReadable(fd_, timeoutMs))
            return out;
        char buf[4096];
        for (;;) {
            const ssize_t r = ::recv(fd_, buf, sizeof buf, 0);
            if (r <= 0)
                break;
            out.append(buf, static_cast<std::size_t>(r));
            if (!waitReadable(fd_, settleMs))
                break;
        }
        return out;
    }

    // One reply read as soon as it arrives (replies are small and come in
    // one piece on loopback); for the benchmark.
    std::string receiveOnce(int timeoutMs = 3000)
    {
        char buf[4096];
        if (!waitReadable(fd_, timeoutMs))
            return {};
        const ssize_t r = ::recv(fd_, buf, sizeof buf, 0);
        return r > 0 ? std::string(buf, static_cast<std::size_t>(r)) : std::string();
    }

    std::string request(const std::string& text, int timeoutMs = 3000)
    {
        send(text);
        return receive(timeoutMs);
    }

    // True when the server closed the connection within timeoutMs (any
    // bytes still arriving before the close are read and dropped).
    bool closedByServer(int timeoutMs = 3000)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        char buf[4096];
        while (std::chrono::steady_clock::now() < end) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  end - std::chrono::steady_clock::now())
                                  .count();
            if (!waitReadable(fd_, int(left)))
                return false;
            const ssize_t r = ::recv(fd_, buf, sizeof buf, 0);
            if (r == 0 || (r < 0 && errno == ECONNRESET))
                return true;
        }
        return false;
    }

private:
    int fd_ = -1;
    bool connected_ = false;
};

class UdpClient {
public:
    explicit UdpClient(std::uint16_t port) : to_(loopback(port)) { fd_ = ::socket(AF_INET, SOCK_DGRAM, 0); }
    ~UdpClient() { ::close(fd_); }
    UdpClient(const UdpClient&) = delete;
    UdpClient& operator=(const UdpClient&) = delete;

    bool send(const std::string& datagram)
    {
        return ::sendto(fd_, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr*>(&to_),
                        sizeof to_)
               == static_cast<ssize_t>(datagram.size());
    }
    // The next datagram, or nothing within timeoutMs.
    std::optional<std::string> receive(int timeoutMs = 3000)
    {
        if (!waitReadable(fd_, timeoutMs))
            return std::nullopt;
        char buf[65536];
        const ssize_t r = ::recv(fd_, buf, sizeof buf, 0);
        if (r < 0)
            return std::nullopt;
        return std::string(buf, static_cast<std::size_t>(r));
    }
    std::optional<std::string> request(const std::string& text, int timeoutMs = 3000)
    {
        send(text);
        return receive(timeoutMs);
    }

private:
    int fd_ = -1;
    sockaddr_in to_;
};

// A one-letter request, then an echo ("K!"): what comes back before the
// echo's reply is the request's own, and nothing means it got no reply.
inline std::string oneLetterReplyTo(TcpClient& c, const std::string& request)
{
    c.send(request + "K!");
    std::string got;
    while (got.size() < 2 || got.compare(got.size() - 2, 2, "!#") != 0) {
        const std::string more = c.receive(3000, 5);
        if (more.empty())
            return "<no echo>";
        got += more;
    }
    return got.substr(0, got.size() - 2);
}

}  // namespace Telk::Test
