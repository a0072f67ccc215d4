#pragma once

#include <cstdint>
#include <string>

#include "core/Nullable.h"
#include "link/udp/IUDP.h"
#include "link/udp/UdpRemoteHost.h"

namespace Telk {

// IUDP on a BSD datagram socket, used with plain blocking calls from a
// worker thread. Opens itself when built; a failed open leaves it closed.
// write/read/clearReadBuffer on a closed transport are programming errors
// ("Read null Nullable").
//
// The converser moves to a new local port before every exchange, so that a
// late or duplicated reply to an earlier frame can never arrive where the
// next reply is awaited. Opening and closing sockets costs about as much as
// a whole loopback round trip, so that work is done while the mount
// answers: after each frame is sent, the socket the last change retired is
// closed and the socket for the next change is opened (bound while the
// current one is still open, so its port always differs).
class UnixUDP : public IUDP {
public:
    // The read time-out is raised to at least kMinReadTimeoutMs: a zero
    // receive time-out would block a silent link forever.
    static constexpr unsigned kMinReadTimeoutMs = 10;
    static constexpr unsigned kMaxDatagram = 1500;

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
    // Closes the retired socket and opens the next one, if not yet done.
    void prepareNextPort();

    Nullable<std::uint32_t> remoteAddress_;
    Nullable<int> socket_;
    Nullable<int> next_;     // where the next port change moves to
    Nullable<int> retired_;  // left by the last port change, closed after the next send
};

}  // namespace Telk
