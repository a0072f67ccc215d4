#pragma once

#include "core/CBytes.h"

namespace Telk {

// Datagrams to and from one mount's Wi-Fi module. One datagram out per
// frame, one back per reply. Only datagrams from the remote address and
// port count as replies.
class IUDP {
public:
    virtual ~IUDP() = default;
    virtual bool valid() = 0;
    virtual bool write(const CBytes& bytes) = 0;
    // One reply within the transport's read time-out; empty when none.
    virtual CBytes read() = 0;
    virtual void clearReadBuffer() = 0;
    // Reopens the socket on a new local port, so that late replies to
    // earlier exchanges can no longer arrive.
    virtual bool changeLocalPort() = 0;
    // One reply within timeoutMs (0 polls without waiting); empty when none.
    // The converser waits in short slices with it so that a cancellation
    // ends a wait early.
    virtual CBytes readWithin(unsigned timeoutMs) = 0;
};

}  // namespace Telk
