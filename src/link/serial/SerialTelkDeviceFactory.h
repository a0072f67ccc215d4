#pragma once

#include <memory>

#include "core/threads/ICancellable.h"
#include "link/connect/IConnectionSettings.h"
#include "link/serial/ISerialTelkDeviceFactory.h"

namespace Telk {

// Serial port, serial converser, logging wrapper, protocol converser and
// device, in that order of construction.
class SerialTelkDeviceFactory : public ISerialTelkDeviceFactory {
public:
    SerialTelkDeviceFactory(std::shared_ptr<IConnectionSettings> settings, std::shared_ptr<ICancellable> cancellable);

    Stack make(const std::string& portName) override;

private:
    std::shared_ptr<IConnectionSettings> settings_;
    std::shared_ptr<ICancellable> cancellable_;
};

}  // namespace Telk
