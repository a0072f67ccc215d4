#pragma once

#include <memory>

#include "link/ble/BleConnectableHelper_Deps.h"
#include "link/connect/IConnectableHelper.h"

namespace Telk {

// Bluetooth LE is optional: the composition of the mount connection first
// registers the builder of the helper, then asks for the helper. Without the
// registration there is no Bluetooth LE helper and no Bluetooth LE choice.

// Registers makeBleConnectableHelper_internal as the builder.
void enableBleConnectableHelper();

// The registered builder's helper, or none; records the answer for
// hasITelkBLEImpl(). Call on the thread that is to own the helper.
std::shared_ptr<IConnectableHelper> makeBleConnectableHelper(const BleConnectableHelper_Deps& deps);

// Builds the helper over Qt Bluetooth with its device factory, and stores it
// through `helper`, replacing what was there.
void makeBleConnectableHelper_internal(const BleConnectableHelper_Deps& deps,
                                       std::shared_ptr<IConnectableHelper>* helper);

}  // namespace Telk
