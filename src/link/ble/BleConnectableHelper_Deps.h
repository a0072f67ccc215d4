#pragma once

#include <memory>

#include "core/threads/ICancellable.h"
#include "link/connect/IConnectionSettings.h"

namespace Telk {

// What the Bluetooth LE connection helper is built from.
struct BleConnectableHelper_Deps {
    std::shared_ptr<IConnectionSettings> settings;
    // The token every device factory shares; the links it builds honour it.
    std::shared_ptr<ICancellable> cancellable;
};

}  // namespace Telk
