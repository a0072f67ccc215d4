/*
 * Builds one serial link's stack from the bottom up: the port, the serial converser over it, the
 * SLConverser wrapper, the protocol converser and the device. The port is not opened here.
 */
#include "link/serial/SerialTelkDeviceFactory.h"

#include "link/converse/SLConverser.h"
#include "link/converse/TelkConverser.h"
#include "link/device/TelkDevice.h"
#include "link/serial/TelkSerialPortConverser.h"

namespace Telk {

SerialTelkDeviceFactory::SerialTelkDeviceFactory(std::shared_ptr<IConnectionSettings> settings,
                                                 std::shared_ptr<ICancellable> cancellable)
    : settings_(std::move(settings)), cancellable_(std::move(cancellable))
{
}

ISerialTelkDeviceFactory::Stack SerialTelkDeviceFactory::make(const std::string& portName)
{
    std::shared_ptr<ISerialPort> port = makeISerialPort(portName);
    auto transport = TelkSerialPortConverser::make(settings_, port, cancellable_);
    auto wrapper = std::make_shared<SLConverser>(transport);
    auto converser = std::make_shared<TelkConverser>(wrapper);
    auto device = std::make_shared<TelkDevice>(converser);
    // The wrapper fills both the transport and the time-out source slots; the port comes back so
    // that the caller can open it.
    return Stack(device, converser, wrapper, wrapper, port);
}

}  // namespace Telk
