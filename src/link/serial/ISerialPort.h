#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/threads/CallbackList.h"
#include "core/values/CBytes.h"

namespace Telk {

// Raw bytes to and from a motor controller on a serial port; knows nothing
// of the protocol. Line format 8N1, no flow control. Every operation on a
// closed port returns false (or does nothing). Not thread-safe by itself:
// the link's SLConverser serialises its use.
class ISerialPort {
public:
    virtual ~ISerialPort() = default;
    virtual void open() = 0;
    virtual bool valid() = 0;
    virtual bool write(const CBytes& bytes) = 0;
    // One byte, from what was buffered or by waiting up to timeoutMs.
    virtual bool readByte(unsigned timeoutMs, char& out) = 0;
    virtual void clearReadBuffer() = 0;
    virtual bool setBaudRate(unsigned baud) = 0;
    virtual bool setRTS(bool on) = 0;
    virtual bool isCTSSet(bool& out) = 0;
    // Whether the line hung up (its far end closed, the device unplugged)
    // since the port was last opened: the port closed then, and nothing
    // more comes until it is opened again. Any thread.
    virtual bool hungUp() = 0;

    // Told once the line hung up and the port closed, on the thread that
    // found it, whether a read was waiting or the port stood idle.
    CallbackList<void()> hungUpListeners;
};

// A new, closed serial port for the name.
std::shared_ptr<ISerialPort> makeISerialPort(const std::string& portName);
// Whether this platform has a serial transport at all.
bool hasISerialPortImpl();
// Whether the user must type the port name.
bool iSerialPortImpl_needsPortName();
// The port names found on the machine (empty here: the user types the name).
std::vector<std::string> enumerateSerialPorts();

}  // namespace Telk
