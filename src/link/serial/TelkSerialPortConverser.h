#pragma once

#include <memory>

#include "link/converse/ByteStreamConverser.h"
#include "link/serial/ISerialPort.h"

namespace Telk {

// Exchanges over a serial port (see ByteStreamConverser): each send waits
// the settings' read time-out for its reply. A frame the port refuses ends
// the exchange in Timeout without converseTimeout().
class TelkSerialPortConverser : public ByteStreamConverser {
    Q_OBJECT
public:
    TelkSerialPortConverser(std::shared_ptr<IConnectionSettings> settings, std::shared_ptr<ISerialPort> port,
                            std::shared_ptr<ICancellable> cancellable);

protected:
    bool writeFrame(const CBytes& frame) override;
    CBytes readSome(unsigned upToMs) override;
    void dropInput() override;
    unsigned replyWaitMs() override;

private:
    std::shared_ptr<ISerialPort> port_;
};

}  // namespace Telk
