#pragma once

#include "link/ble/BLECharacteristic.h"
#include "link/ble/BLEDeviceInfo.h"
#include "link/ble/BLEServiceMap.h"
#include "link/ble/ITelkBLE.h"

#include <QString>

#include <memory>

namespace Telk {

class IConnectionSettings;

// The byte transport over a connected mount: frames are written to
// characteristic 0xC302 of the data service 0xA002, replies are read from
// the notifications of its characteristic 0xC306. The device is held only
// to keep its controller and services alive while the link exists.
//
// Without the data service or one of its characteristics, write returns
// false, read returns nothing and clearReadBuffer does nothing.
class TelkBLE : public ITelkBLE {
public:
    // UUID texts (as BLEServiceInfo/BLECharacteristicInfo::getUuid give
    // them), compared with the lower-cased text.
    static const QString kDataServiceUuid;        // "0xa002"
    static const QString kWriteCharacteristicUuid;   // "0xc302"
    static const QString kNotifyCharacteristicUuid;  // "0xc306"

    // Whether a UUID text names the data service (any letter case).
    static bool isDataService(const BLEServiceInfo& service);

    // `settings`: where the notification wait comes from at each read of
    // it (the Bluetooth LE read time-out may change while connected); none:
    // the data service's poll limit, fixed when it was found.
    TelkBLE(std::shared_ptr<BLEDeviceInfo> device, BLEServiceMap services,
            std::shared_ptr<IConnectionSettings> settings = nullptr);

    // The first data service in map order is the one used; valid() tells
    // whether it holds both characteristics.
    bool valid() override;
    bool write(const CBytes& data) override;
    CBytes read(unsigned upToMs) override;
    // The settings' Bluetooth LE send wait as it is now (see the
    // constructor).
    unsigned notificationWaitMs() override;
    void clearReadBuffer() override;

private:
    const std::shared_ptr<BLEDeviceInfo> device_;
    const BLEServiceMap services_;
    const std::shared_ptr<IConnectionSettings> settings_;
    // Looked up once: the map never changes.
    std::shared_ptr<BLEServiceInfo> dataService_;
    BLECharacteristic writeCharacteristic_;
    BLECharacteristic notifyCharacteristic_;
};

}  // namespace Telk
