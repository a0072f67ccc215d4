/*
 * Keeps the local address, remote host, port and read time-out given at construction, and calls
 * Close from the destructor. valid() reports whether socket_ holds a value. Every other operation
 * returns false, an empty buffer, an empty address or port 0.
 */
#include "link/UnixUDP.h"

namespace Telk {

UnixUDP::UnixUDP(std::string localAddress, UdpRemoteHost remote, std::uint16_t port, unsigned readTimeoutMs)
    : localAddress_(std::move(localAddress)), remote_(std::move(remote)), port_(port), readTimeoutMs_(readTimeoutMs)
{
}
UnixUDP::~UnixUDP() { Close(); }
bool UnixUDP::valid() { return socket_.hasValue(); }
bool UnixUDP::write(const CBytes&) { return false; }
CBytes UnixUDP::read() { return {}; }
void UnixUDP::clearReadBuffer() {}
bool UnixUDP::changeLocalPort() { return false; }
CBytes UnixUDP::readWithin(unsigned) { return {}; }
bool UnixUDP::Open() { return false; }
void UnixUDP::Close() {}
Nullable<std::uint32_t> UnixUDP::parseIPv4(const std::string&) { return {}; }
std::uint16_t UnixUDP::localPort() const { return 0; }

}  // namespace Telk
