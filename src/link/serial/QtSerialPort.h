#pragma once

#include <QByteArray>
#include <memory>
#include <string>

#include "link/serial/ISerialPort.h"

class QSerialPort;

namespace Telk {

// ISerialPort over QSerialPort, used with its blocking wait functions on the
// thread that opened it (no event loop needed). Bytes are buffered: one wait
// may fetch many, later reads are served without waiting.
class QtSerialPort : public ISerialPort {
public:
    explicit QtSerialPort(std::string portName);
    ~QtSerialPort() override;
    QtSerialPort(const QtSerialPort&) = delete;
    QtSerialPort& operator=(const QtSerialPort&) = delete;

    void open() override;
    bool valid() override;
    bool write(const CBytes& bytes) override;
    bool readByte(unsigned timeoutMs, char& out) override;
    void clearReadBuffer() override;
    bool setBaudRate(unsigned baud) override;
    bool setRTS(bool on) override;
    bool isCTSSet(bool& out) override;
    void close();

private:
    std::string portName_;
    std::unique_ptr<QSerialPort> port_;
    QByteArray buffer_;
    int bufferPos_ = 0;
};

}  // namespace Telk
