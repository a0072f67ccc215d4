#include "link/udp/UnixUDP.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <sstream>

#include "core/log/MzLog.h"

namespace Telk {

namespace {

sockaddr_in makeAddr(std::uint32_t hostOrderAddr, std::uint16_t port)
{
    sockaddr_in a;
    std::memset(&a, 0, sizeof a);
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(hostOrderAddr);
    a.sin_port = htons(port);
    return a;
}

std::string addrText(const sockaddr_in& a)
{
    char buf[INET_ADDRSTRLEN] = {0};
    inet_ntop(AF_INET, &a.sin_addr, buf, sizeof buf);
    return std::string(buf) + ":" + std::to_string(ntohs(a.sin_port));
}

}  // namespace

UnixUDP::UnixUDP(std::string localAddress, UdpRemoteHost remote, std::uint16_t port, unsigned readTimeoutMs)
    : localAddress_(std::move(localAddress)),
      remote_(std::move(remote)),
      port_(port),
      readTimeoutMs_(std::max(readTimeoutMs, kMinReadTimeoutMs))
{
    Open();
}

UnixUDP::~UnixUDP() { Close(); }

Nullable<std::uint32_t> UnixUDP::parseIPv4(const std::string& text)
{
    std::istringstream in(text);
    std::uint32_t result = 0;
    for (int i = 0; i < 4; ++i) {
        long long n = -1;
        if (!(in >> n) || n < 0 || n > 255)
            return {};
        result = (result << 8) | static_cast<std::uint32_t>(n);
        if (in.peek() == '.')
            in.get();
    }
    return result;
}

Nullable<int> UnixUDP::openSocket() const
{
    const Nullable<std::uint32_t> local = parseIPv4(localAddress_);
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return {};
    timeval tv;
    tv.tv_sec = static_cast<time_t>(readTimeoutMs_ / 1000);
    tv.tv_usec = static_cast<suseconds_t>((readTimeoutMs_ % 1000) * 1000);
    const int one = 1;
    const sockaddr_in bindAddr = makeAddr(local.valueOr(INADDR_ANY), 0);
    if (::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) != 0
        || ::setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &one, sizeof one) != 0
        || ::bind(fd, reinterpret_cast<const sockaddr*>(&bindAddr), sizeof bindAddr) != 0) {
        ::close(fd);
        return {};
    }
    return fd;
}

bool UnixUDP::Open()
{
    const Nullable<std::uint32_t> remote = parseIPv4(remote_.ip);
    if (remote.isNull())
        return false;
    const Nullable<int> fd = openSocket();
    if (fd.isNull())
        return false;
    remoteAddress_ = remote;
    socket_ = fd;
    socketWaitMs_ = readTimeoutMs_;
    socketRestMs_ = readTimeoutMs_;
    return true;
}

void UnixUDP::Close()
{
    for (const Port& p : waiting_)
        ::close(p.fd);
    waiting_.clear();
    if (socket_.hasValue())
        ::close(socket_.value());
    socket_.reset();
    remoteAddress_.reset();
}

bool UnixUDP::valid() { return socket_.hasValue(); }

bool UnixUDP::write(const CBytes& bytes)
{
    const int fd = socket_.value();
    const sockaddr_in to = makeAddr(remoteAddress_.value(), port_);
    const ssize_t n = ::sendto(fd, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    const int err = errno;
    ++sendsOnPort_;
    // Its replies, and any copy of them, come within the time-out in force
    // now, or a longer one in force before it comes round again.
    socketRestMs_ = readTimeoutMs_;
    if (n < 0) {
        MzLog("UnixUDP::write() error: %s", std::strerror(err));
        return false;
    }
    return n > 0;
}

CBytes UnixUDP::read() { return readWithin(readTimeoutMs_); }

void UnixUDP::setReadTimeoutMs(unsigned ms)
{
    readTimeoutMs_ = std::max(ms, kMinReadTimeoutMs);
    socketRestMs_ = std::max(socketRestMs_, readTimeoutMs_);
    for (Port& p : waiting_)
        p.restMs = std::max(p.restMs, readTimeoutMs_);
}

bool UnixUDP::setSocketWait(unsigned ms)
{
    if (ms == socketWaitMs_)
        return true;
    timeval tv;
    tv.tv_sec = static_cast<time_t>(ms / 1000);
    tv.tv_usec = static_cast<suseconds_t>((ms % 1000) * 1000);
    if (::setsockopt(socket_.value(), SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) != 0)
        return false;
    socketWaitMs_ = ms;
    return true;
}

CBytes UnixUDP::readWithin(unsigned timeoutMs)
{
    using Clock = std::chrono::steady_clock;
    const int fd = socket_.value();
    const std::uint32_t remote = remoteAddress_.value();
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    unsigned char buf[kMaxDatagram];
    // One blocking receive bounded by the socket's time-out, which keeps its
    // value from one call to the next (a poll before each receive would cost
    // a system call per reply). Later waits run against the deadline, not
    // per datagram, so that a stream of strangers' datagrams cannot stretch
    // the wait.
    long long waitMs = timeoutMs;
    for (;;) {
        sockaddr_in from;
        socklen_t fromLen = sizeof from;
        ssize_t n;
        if (waitMs > 0 && setSocketWait(static_cast<unsigned>(waitMs)))
            n = ::recvfrom(fd, buf, sizeof buf, 0, reinterpret_cast<sockaddr*>(&from), &fromLen);
        else
            n = ::recvfrom(fd, buf, sizeof buf, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from), &fromLen);
        if (n < 0) {
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                return {};
        } else if (fromLen >= sizeof from && from.sin_family == AF_INET && ntohl(from.sin_addr.s_addr) == remote
                   && ntohs(from.sin_port) == port_) {
            if (n > 0)
                return CBytes(buf, static_cast<unsigned long>(n));
        } else {
            MzLog("UnixUDP: dropped a datagram of %d bytes from %s", static_cast<int>(n), addrText(from).c_str());
        }
        if (waitMs <= 0)
            return {};
        waitMs = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    }
}

void UnixUDP::clearReadBuffer()
{
    const int fd = socket_.value();
    unsigned char one;
    while (::recv(fd, &one, 1, MSG_PEEK | MSG_DONTWAIT) == 1)
        ::recv(fd, &one, 1, MSG_DONTWAIT);
}

bool UnixUDP::changeLocalPort()
{
    if (socket_.isNull())
        return Open();
    const int old = socket_.value();
    const bool resent = sendsOnPort_ > 1;
    sendsOnPort_ = 0;
    const auto now = std::chrono::steady_clock::now();
    if (!resent)
        waiting_.push_back({old, socketWaitMs_, now, socketRestMs_});
    // A socket comes round again once it has rested the longest read
    // time-out in force since it last sent: a copy of its last reply, late
    // by any number of quick exchanges, has come in by then and is dropped
    // before its next frame goes out.
    const auto rested = restedPort(now);
    if (rested != waiting_.end()) {
        socket_ = rested->fd;
        socketWaitMs_ = rested->waitMs;
        socketRestMs_ = rested->restMs;
        waiting_.erase(rested);
        if (resent)
            ::close(old);
        return true;
    }
    // A new socket, opened while the others are still open so that the
    // system cannot hand back one of their ports.
    const Nullable<int> fresh = openSocket();
    if (fresh.isNull()) {
        if (!resent)
            socket_.reset();  // closed with the waiting ones
        Close();
        return false;
    }
    if (resent)
        ::close(old);
    // Past kMaxPorts the one idle longest is closed rather than reused
    // before it has rested: what still comes to its port is dropped there.
    while (waiting_.size() > kMaxPorts - 1) {
        ::close(waiting_.front().fd);
        waiting_.pop_front();
    }
    socket_ = fresh;
    socketWaitMs_ = readTimeoutMs_;
    socketRestMs_ = readTimeoutMs_;
    return true;
}

std::deque<UnixUDP::Port>::iterator UnixUDP::restedPort(std::chrono::steady_clock::time_point now)
{
    // Idle longest first; one that sent under a longer time-out may still
    // rest while one idle for less already has.
    return std::find_if(waiting_.begin(), waiting_.end(), [now](const Port& p) {
        return now - p.idleSince >= std::chrono::milliseconds(p.restMs);
    });
}

std::uint16_t UnixUDP::localPort() const
{
    if (socket_.isNull())
        return 0;
    sockaddr_in a;
    socklen_t len = sizeof a;
    if (::getsockname(socket_.value(), reinterpret_cast<sockaddr*>(&a), &len) != 0)
        return 0;
    return ntohs(a.sin_port);
}

}  // namespace Telk
