#pragma once

#include "link/ble/BLECharacteristicInfo.h"
#include "link/ble/BLEServiceInfo.h"

#include <QList>
#include <QMap>

#include <memory>

namespace Telk {

// The services of a connected device, each with the characteristics its
// detail discovery found. Ordered by the address of the service object.
using BLEServiceMap = QMap<std::shared_ptr<BLEServiceInfo>, QList<std::shared_ptr<BLECharacteristicInfo>>>;

}  // namespace Telk
