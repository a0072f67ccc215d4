#pragma once

#include <memory>

#include "core/threads/ICancellable.h"
#include "link/ble/IBLETelkDeviceFactory.h"
#include "link/connect/IConnectionSettings.h"

namespace Telk {

// Bluetooth LE transport, its converser, logging wrapper, protocol
// converser and device, in that order of construction.
class BLETelkDeviceFactory : public IBLETelkDeviceFactory {
public:
    BLETelkDeviceFactory(std::shared_ptr<IConnectionSettings> settings, std::shared_ptr<ICancellable> cancellable);

    Stack make(const std::shared_ptr<BLEDeviceInfo>& device, const BLEServiceMap& services) override;

private:
    std::shared_ptr<IConnectionSettings> settings_;
    std::shared_ptr<ICancellable> cancellable_;
};

}  // namespace Telk
