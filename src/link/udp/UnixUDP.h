#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <string>

#include "core/values/Nullable.h"
#include "link/udp/IUDP.h"
#include "link/udp/UdpRemoteHost.h"

namespace Telk {

// IUDP on a BSD datagram socket, used with plain blocking calls from a
// worker thread. Opens itself when built; a failed open leaves it closed.
// write/read/clearReadBuffer on a closed transport are programming errors
// ("Read null Nullable").
//
// The converser changes the local port before every exchange, so that a
// late or duplicated reply to one frame can never be taken for the next.
// Opening and closing a socket costs about as much as a whole loopback
// round trip, so the link takes turns on sockets it keeps open, each bound
// to a port of its own: the next exchange always listens on another port,
// and a socket comes round again only once it has rested the longest read
// time-out in force since it last sent (the user may change the time-out
// while connected: raised, replies and their copies may come later than
// before), when the converser first drops whatever reached it meanwhile.
// How many exchanges that is depends on how quick they are, so a copy of a
// reply that comes several exchanges late still finds its own socket;
// while none has rested a new one is opened, up to kMaxPorts kept open
// (past that the one idle longest is closed, and what comes to its port is
// dropped there). A socket that sent its frame more than once may still
// draw answers to the resends: it is closed, not reused, and a new one
// (bound while the others are still open, so on a port of its own) takes
// its turn.
//
// A read is one blocking receive bounded by the socket's receive time-out,
// set to the wait asked for and kept while the waits stay the same.
class UnixUDP : public IUDP {
public:
    // The read time-out is raised to at least kMinReadTimeoutMs: a zero
    // receive time-out would block a silent link forever.
    static constexpr unsigned kMinReadTimeoutMs = 10;
    static constexpr unsigned kMaxDatagram = 1500;
    // Most sockets the link keeps open to take turns on.
    static constexpr size_t kMaxPorts = 64;

    UnixUDP(std::string localAddress, UdpRemoteHost remote, std::uint16_t port, unsigned readTimeoutMs);
    ~UnixUDP() override;
    UnixUDP(const UnixUDP&) = delete;
    UnixUDP& operator=(const UnixUDP&) = delete;

    bool valid() override;
    bool write(const CBytes& bytes) override;
    CBytes read() override;
    void clearReadBuffer() override;
    bool changeLocalPort() override;
    CBytes readWithin(unsigned timeoutMs) override;
    // Raised to at least kMinReadTimeoutMs, as the one it was made with.
    void setReadTimeoutMs(unsigned ms) override;

    bool Open();
    void Close();

    // Dotted-quad text to a host-order IPv4 address; text after the fourth
    // number is ignored.
    static Nullable<std::uint32_t> parseIPv4(const std::string& text);
    // The local port the socket is bound to (0 when closed).
    std::uint16_t localPort() const;
    unsigned readTimeoutMs() const { return readTimeoutMs_; }

private:
    std::string localAddress_;
    UdpRemoteHost remote_;
    std::uint16_t port_;
    unsigned readTimeoutMs_;
    // A socket bound to a new port, set up for the link; empty on failure.
    Nullable<int> openSocket() const;

    // Sets how long a receive on the current socket blocks, when it differs.
    bool setSocketWait(unsigned ms);

    struct Port {
        int fd;
        unsigned waitMs;  // its receive time-out, as last set
        std::chrono::steady_clock::time_point idleSince;  // its last exchange ended
        unsigned restMs;  // the longest read time-out in force since it last sent
    };
    // The first waiting socket that has rested long enough, or end().
    std::deque<Port>::iterator restedPort(std::chrono::steady_clock::time_point now);

    Nullable<std::uint32_t> remoteAddress_;
    Nullable<int> socket_;
    unsigned socketWaitMs_ = 0;  // the current socket's receive time-out
    unsigned socketRestMs_ = 0;  // the current socket's Port::restMs
    std::deque<Port> waiting_;   // the other sockets, the one idle longest first
    int sendsOnPort_ = 0;        // frames sent since the last port change
};

}  // namespace Telk
