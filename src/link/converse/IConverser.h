#pragma once

#include <QObject>

#include "core/values/CBytes.h"
#include "link/protocol/CmdResp.h"

namespace Telk {

// One raw request/response exchange over one link (serial, UDP, Bluetooth
// LE): write the frame, wait for one reply, resend on silence, honour
// cancellation. An Ok result always carries the reply bytes.
class IConverser : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~IConverser() override = default;

    virtual CmdResp<CBytes> converse(const CBytes& frame) = 0;
    // Whether the link's line hung up since it was opened (see lineHungUp),
    // for whoever looks after the notice may have gone by. Any thread.
    virtual bool lineHasHungUp() { return false; }

signals:
    // Emitted on the conversing thread when a frame got no reply after all
    // retries (or the link refused to send it, where that counts as silence).
    void converseTimeout();
    // Emitted, on the thread that found it, when the link's line hung up
    // (a serial line whose far end closed, its adapter pulled): nothing
    // reaches the controller any more. Only a serial link tells it.
    void lineHungUp();
};

}  // namespace Telk
