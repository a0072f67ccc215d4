#pragma once

#include <memory>
#include <mutex>

#include "link/converse/ByteStreamConverser.h"
#include "link/serial/ISerialPort.h"

namespace Telk {

// Exchanges over a serial port (see ByteStreamConverser): each send waits
// the settings' read time-out for its reply. A frame the port refuses ends
// the exchange in Timeout without converseTimeout(), and so does a wait on
// a line that hung up; the hang-up itself is told by lineHungUp().
class TelkSerialPortConverser : public ByteStreamConverser {
    Q_OBJECT
public:
    TelkSerialPortConverser(std::shared_ptr<IConnectionSettings> settings, std::shared_ptr<ISerialPort> port,
                            std::shared_ptr<ICancellable> cancellable);
    ~TelkSerialPortConverser() override;

protected:
    bool writeFrame(const CBytes& frame) override;
    CBytes readSome(unsigned upToMs) override;
    void dropInput() override;
    unsigned replyWaitMs() override;
    bool hungUp() override;

private:
    std::shared_ptr<ISerialPort> port_;
    // The port's hang-up notice reaches this object through it; cleared
    // first by the destructor, as the port may tell it on its own thread.
    struct Alive {
        std::mutex mutex;
        TelkSerialPortConverser* self = nullptr;
    };
    std::shared_ptr<Alive> alive_;
    CallbackList<void()>::Handle hungUpHandle_ = 0;
};

}  // namespace Telk
