/*
 * Supplies the serial port factory functions and a QtSerialPort whose open does nothing and whose
 * write, read and setting calls return false. valid is true only while port_ holds an object.
 * close, also run by the destructor, releases it.
 */
#include "link/QtSerialPort.h"

#include <QSerialPort>

namespace Telk {

std::shared_ptr<ISerialPort> makeISerialPort(const std::string& portName)
{
    return std::make_shared<QtSerialPort>(portName);
}
bool hasISerialPortImpl() { return true; }
// Reports that a port name must be given, while enumerateSerialPorts lists no ports.
bool iSerialPortImpl_needsPortName() { return true; }
std::vector<std::string> enumerateSerialPorts() { return {}; }

QtSerialPort::QtSerialPort(std::string portName) : portName_(std::move(portName)) {}
QtSerialPort::~QtSerialPort() { close(); }
void QtSerialPort::open() {}
bool QtSerialPort::valid() { return port_ != nullptr; }
bool QtSerialPort::write(const CBytes&) { return false; }
bool QtSerialPort::readByte(unsigned, char&) { return false; }
void QtSerialPort::clearReadBuffer() {}
bool QtSerialPort::setBaudRate(unsigned) { return false; }
bool QtSerialPort::setRTS(bool) { return false; }
bool QtSerialPort::isCTSSet(bool&) { return false; }
void QtSerialPort::close() { port_.reset(); }

}  // namespace Telk
