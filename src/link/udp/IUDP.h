#pragma once

#include "core/values/CBytes.h"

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
    // Moves to another local port, so that late or repeated replies to
    // earlier exchanges do not arrive where the next reply is awaited.
    virtual bool changeLocalPort() = 0;
    // One reply within timeoutMs (0 polls without waiting); empty when none.
    // The converser waits in short slices with it so that a cancellation
    // ends a wait early.
    virtual CBytes readWithin(unsigned timeoutMs) = 0;
    // The read time-out now in force, told before every exchange: the user
    // may change it while connected, and a reply, or a copy of one, may
    // come as late as the longest time-out in force since its frame went
    // out.
    virtual void setReadTimeoutMs(unsigned ms) = 0;
};

}  // namespace Telk
