#pragma once

#include <memory>

#include "core/threads/ICancellable.h"
#include "link/connect/IConnectionSettings.h"
#include "link/converse/IConverser.h"
#include "link/converse/UnansweredSends.h"
#include "link/serial/ISerialPort.h"

namespace Telk {

// Exchanges over a serial port: resends the frame after each read time-out,
// up to the settings' retry count; a reply runs from the first "=" or "!"
// to the next carriage return.
//
// One byte stream carries every reply, in the order of the frames: a reply
// that comes after its exchange stopped waiting is read by a later one. A
// stop takes only a reply that may be its own (see UnansweredSends) and
// passes over the others, so it is never counted as taken on another
// frame's reply; other exchanges take the first reply that comes, as the
// controller answers in order.
class TelkSerialPortConverser : public IConverser {
    Q_OBJECT
public:
    TelkSerialPortConverser(std::shared_ptr<IConnectionSettings> settings, std::shared_ptr<ISerialPort> port,
                            std::shared_ptr<ICancellable> cancellable);

    CmdResp<CBytes> converse(const CBytes& frame) override;
    // Reads one reply without sending: timeoutMs for its first byte, 10 ms
    // for each following byte.
    CmdResp<CBytes> read(unsigned timeoutMs);

private:
    unsigned readTimeoutMs() const;
    // Reads the replies that came since the last exchange: each answers a
    // send owed one. What is left (a part of a reply) is dropped.
    void passOverWaitingReplies();

    std::shared_ptr<IConnectionSettings> settings_;
    std::shared_ptr<ISerialPort> port_;
    std::shared_ptr<ICancellable> cancellable_;
    UnansweredSends unanswered_;
};

}  // namespace Telk
