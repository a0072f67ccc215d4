#pragma once

#include "core/values/CBytes.h"

namespace Telk {

// The byte transport of a Bluetooth LE link: frames go out as writes of the
// mount's write characteristic, replies come back as notifications of its
// notify characteristic.
class ITelkBLE {
public:
    virtual ~ITelkBLE() = default;
    // Whether the device offers the mount's data service with both
    // characteristics.
    virtual bool valid() = 0;
    // One write of the bytes; true when it was issued (its outcome is not
    // awaited).
    virtual bool write(const CBytes& data) = 0;
    // The next notification not yet read, waiting for one up to upToMs;
    // empty when none came. A reply may arrive split over several
    // notifications.
    virtual CBytes read(unsigned upToMs) = 0;
    // How long the transport waits for a notification: a reply not begun
    // within it after its frame is not coming.
    virtual unsigned notificationWaitMs() = 0;
    // Forget the notifications not yet read.
    virtual void clearReadBuffer() = 0;
};

}  // namespace Telk
