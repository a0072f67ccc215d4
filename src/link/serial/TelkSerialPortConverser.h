#pragma once

#include <memory>

#include "core/threads/ICancellable.h"
#include "link/connect/IConnectionSettings.h"
#include "link/converse/IConverser.h"
#include "link/serial/ISerialPort.h"

namespace Telk {

// Exchanges over a serial port: resends the frame after each read time-out,
// up to the settings' retry count; a reply runs from the first "=" or "!"
// to the next carriage return.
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

    std::shared_ptr<IConnectionSettings> settings_;
    std::shared_ptr<ISerialPort> port_;
    std::shared_ptr<ICancellable> cancellable_;
};

}  // namespace Telk
