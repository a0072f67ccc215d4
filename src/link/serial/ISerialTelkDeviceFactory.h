#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "link/converse/IConverser.h"
#include "link/converse/IConverserTimeout.h"
#include "link/serial/ISerialPort.h"
#include "link/converse/ITelkConverser.h"
#include "link/device/ITelkDevice.h"

namespace Telk {

// Builds the stack of one serial link. The port comes back closed: the
// caller opens it and chooses the baud rate.
class ISerialTelkDeviceFactory {
public:
    using Stack = std::tuple<std::shared_ptr<ITelkDevice>, std::shared_ptr<ITelkConverser>,
                             std::shared_ptr<IConverser>, std::shared_ptr<IConverserTimeout>,
                             std::shared_ptr<ISerialPort>>;

    virtual ~ISerialTelkDeviceFactory() = default;
    // (device, protocol converser, transport converser, time-out source, port)
    virtual Stack make(const std::string& portName) = 0;
};

}  // namespace Telk
