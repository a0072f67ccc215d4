#include "link/serial/QtSerialPort.h"

#include <QSerialPort>

namespace Telk {

std::shared_ptr<ISerialPort> makeISerialPort(const std::string& portName)
{
    return std::make_shared<QtSerialPort>(portName);
}

bool hasISerialPortImpl() { return true; }

bool iSerialPortImpl_needsPortName() { return true; }

std::vector<std::string> enumerateSerialPorts() { return {}; }

QtSerialPort::QtSerialPort(std::string portName) : portName_(std::move(portName)) {}

QtSerialPort::~QtSerialPort() { close(); }

void QtSerialPort::open()
{
    if (port_)
        return;
    buffer_.clear();
    bufferPos_ = 0;
    port_ = std::make_unique<QSerialPort>();
    port_->setFlowControl(QSerialPort::NoFlowControl);
    port_->setDataBits(QSerialPort::Data8);
    port_->setStopBits(QSerialPort::OneStop);
    port_->setParity(QSerialPort::NoParity);
    port_->setPortName(QString::fromStdString(portName_));
    if (!port_->open(QIODevice::ReadWrite))
        close();
}

bool QtSerialPort::valid() { return port_ != nullptr; }

bool QtSerialPort::write(const CBytes& bytes)
{
    if (!port_)
        return false;
    const qint64 n =
        port_->write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    port_->waitForBytesWritten(30000);
    return n == static_cast<qint64>(bytes.size());
}

bool QtSerialPort::readByte(unsigned timeoutMs, char& out)
{
    if (!port_)
        return false;
    if (bufferPos_ >= buffer_.size()) {
        if (port_->bytesAvailable() == 0)
            port_->waitForReadyRead(static_cast<int>(timeoutMs));
        const QByteArray got = port_->readAll();
        if (got.isEmpty())
            return false;
        buffer_ = got;
        bufferPos_ = 0;
    }
    out = buffer_.at(bufferPos_++);
    return true;
}

void QtSerialPort::clearReadBuffer()
{
    if (!port_)
        return;
    port_->clear(QSerialPort::Input);
    buffer_.clear();
    bufferPos_ = 0;
}

bool QtSerialPort::setBaudRate(unsigned baud)
{
    if (!port_)
        return false;
    return port_->setBaudRate(static_cast<qint32>(baud), QSerialPort::AllDirections);
}

bool QtSerialPort::setRTS(bool on)
{
    if (!port_)
        return false;
    return port_->setRequestToSend(on);
}

bool QtSerialPort::isCTSSet(bool& out)
{
    if (!port_)
        return false;
    port_->clearError();
    const QSerialPort::PinoutSignals pins = port_->pinoutSignals();
    if (port_->error() != QSerialPort::NoError)
        return false;
    out = pins.testFlag(QSerialPort::ClearToSendSignal);
    return true;
}

void QtSerialPort::close()
{
    if (!port_)
        return;
    port_->close();
    port_.reset();
    buffer_.clear();
    bufferPos_ = 0;
}

}  // namespace Telk
