/*
 * Builds one protocol stack per connected device, from the bottom up: TelkBLE over the device and
 * its service map, a BLETelkConverser over that, an SLConverser wrapping it, a TelkConverser over
 * the wrapper, and a TelkDevice on top.
 */
#include "link/ble/BLETelkDeviceFactory.h"

#include "link/ble/BLETelkConverser.h"
#include "link/converse/SLConverser.h"
#include "link/ble/TelkBLE.h"
#include "link/converse/TelkConverser.h"
#include "link/device/TelkDevice.h"

namespace Telk {

BLETelkDeviceFactory::BLETelkDeviceFactory(std::shared_ptr<IConnectionSettings> settings,
                                           std::shared_ptr<ICancellable> cancellable)
    : settings_(std::move(settings)), cancellable_(std::move(cancellable))
{
}

IBLETelkDeviceFactory::Stack BLETelkDeviceFactory::make(const std::shared_ptr<BLEDeviceInfo>& device,
                                                        const BLEServiceMap& services)
{
    auto ble = std::make_shared<TelkBLE>(device, services, settings_);
    auto transport = std::make_shared<BLETelkConverser>(ble, settings_, cancellable_);
    auto wrapper = std::make_shared<SLConverser>(transport);
    auto converser = std::make_shared<TelkConverser>(wrapper);
    auto telkDevice = std::make_shared<TelkDevice>(converser);
    // The wrapper fills both of the last two places, which setUp binds as transport and
    // timeoutSource, so the set-up data refers to the SLConverser in both.
    return Stack(telkDevice, converser, wrapper, wrapper);
}

}  // namespace Telk
