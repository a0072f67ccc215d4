/*
 * Makes the Bluetooth LE helper only after enableBleConnectableHelper has stored its maker in an
 * atomic pointer; until then makeBleConnectableHelper returns null. Either way it reports through
 * recordITelkBLEImpl whether a helper was made.
 */
#include "link/ble/BleConnectableHelperFactory.h"

#include <atomic>

#include "link/ble/BLEAvailability.h"
#include "link/ble/BLETelkConnectableHelper.h"
#include "link/ble/BLETelkDeviceFactory.h"

namespace Telk {

namespace {
using MakeHelperFn = void (*)(const BleConnectableHelper_Deps&, std::shared_ptr<IConnectableHelper>*);
// Null until enableBleConnectableHelper.
std::atomic<MakeHelperFn> makeBleConnectableHelper_internal__ptr{nullptr};
}  // namespace

void enableBleConnectableHelper()
{
    makeBleConnectableHelper_internal__ptr.store(&makeBleConnectableHelper_internal);
}

std::shared_ptr<IConnectableHelper> makeBleConnectableHelper(const BleConnectableHelper_Deps& deps)
{
    std::shared_ptr<IConnectableHelper> helper;
    // The pointer is loaded once, so the check and the call use the same value.
    if (const MakeHelperFn make = makeBleConnectableHelper_internal__ptr.load())
        make(deps, &helper);
    recordITelkBLEImpl(helper != nullptr);
    return helper;
}

void makeBleConnectableHelper_internal(const BleConnectableHelper_Deps& deps,
                                       std::shared_ptr<IConnectableHelper>* helper)
{
    // The device factory and the helper share the settings from deps; the helper never switches
    // Bluetooth off on destruction.
    auto factory = std::make_shared<BLETelkDeviceFactory>(deps.settings, deps.cancellable);
    *helper = std::make_shared<BLETelkConnectableHelper>(deps.settings, factory, /*disableBluetoothOnDestroy=*/false);
}

}  // namespace Telk
