#pragma once

#include "link/ble/BLECharacteristic.h"
#include "link/ble/BLEDescriptor.h"

#include <QBluetoothDeviceInfo>
#include <QBluetoothUuid>
#include <QByteArray>
#include <QList>
#include <QLowEnergyController>
#include <QLowEnergyService>
#include <QString>

#include <functional>

namespace Telk::Fake {

class FakeBLEService;

// What a scripted remote device offers and how it behaves.
struct ServiceScript {
    QBluetoothUuid uuid;
    QString name;
    QLowEnergyService::ServiceTypes type = QLowEnergyService::PrimaryService;
    // Indexes are assigned by the fake service; leave them at -1.
    QList<BLECharacteristic> characteristics;
    // Detail discovery ends back in RemoteService instead of Discovered.
    bool detailDiscoveryFails = false;
    // Runs on the service's thread after each characteristic write, e.g. to
    // answer a frame with notifications.
    std::function<void(FakeBLEService& service, const BLECharacteristic& c, const QByteArray& data)> onWrite;
};

struct PeripheralScript {
    QBluetoothDeviceInfo info;
    // Connecting fails with this error instead of connecting.
    bool connectFails = false;
    QLowEnergyController::Error connectError = QLowEnergyController::ConnectionError;
    // Service discovery reports the services but never finishes.
    bool serviceDiscoveryNeverEnds = false;
    QList<ServiceScript> services;
};

inline BLEDescriptor descriptor16(quint16 uuid, const QString& name = QString(), const QByteArray& value = {})
{
    BLEDescriptor d;
    d.uuid = QBluetoothUuid(uuid);
    d.name = name;
    d.value = value;
    return d;
}

inline BLECharacteristic characteristic16(quint16 uuid, QLowEnergyCharacteristic::PropertyTypes properties,
                                          QList<BLEDescriptor> descriptors = {}, const QByteArray& value = {},
                                          const QString& name = QString())
{
    BLECharacteristic c;
    c.uuid = QBluetoothUuid(uuid);
    c.name = name;
    c.properties = properties;
    c.value = value;
    c.descriptors = std::move(descriptors);
    return c;
}

// A service with no characteristics.
inline ServiceScript plainService(quint16 uuid)
{
    ServiceScript s;
    s.uuid = QBluetoothUuid(uuid);
    return s;
}

// A Low Energy device as a scan reports it.
inline QBluetoothDeviceInfo leDevice(const QString& address, const QString& name, qint16 rssi,
                                     quint16 companyId = 0, const QByteArray& manufacturerData = {})
{
    QBluetoothDeviceInfo info(QBluetoothAddress(address), name, 0);
    info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    info.setRssi(rssi);
    if (!manufacturerData.isEmpty())
        info.setManufacturerData(companyId, manufacturerData);
    return info;
}

}  // namespace Telk::Fake
