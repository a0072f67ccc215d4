#pragma once

#include "link/ble/BLECharacteristic.h"
#include "link/ble/BLEDescriptor.h"

#include <QBluetoothUuid>
#include <QByteArray>
#include <QList>
#include <QLowEnergyService>
#include <QObject>
#include <QString>

namespace Telk {

// One GATT service of a connected remote device: the part of Qt's
// QLowEnergyService the link uses. Lives on the thread that created it; its
// signals come from there.
//
// Thread contract: the read/write requests and the value look-ups may be
// called from any thread (a worker thread drives the link); implementations
// carry requests over to their own thread. Everything else is for the owning
// thread only.
class IBLEService : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~IBLEService() override = default;

    virtual QBluetoothUuid serviceUuid() const = 0;
    virtual QString serviceName() const = 0;
    virtual QLowEnergyService::ServiceTypes type() const = 0;
    virtual QLowEnergyService::ServiceState state() const = 0;

    // Full detail discovery, values included; progress through stateChanged.
    virtual void discoverDetails() = 0;
    // The characteristics with their descriptors, in the service's order;
    // empty until details are discovered.
    virtual QList<BLECharacteristic> characteristics() const = 0;

    // The value the stack holds for it now (after the last read, write or
    // notification); empty for an unknown characteristic or descriptor.
    virtual QByteArray characteristicValue(const BLECharacteristic& c) const = 0;
    virtual QByteArray descriptorValue(const BLEDescriptor& d) const = 0;

    // Asynchronous requests; their outcome is not reported.
    virtual void writeCharacteristic(const BLECharacteristic& c, const QByteArray& data,
                                     QLowEnergyService::WriteMode mode) = 0;
    virtual void writeDescriptor(const BLEDescriptor& d, const QByteArray& data) = 0;
    virtual void readCharacteristic(const BLECharacteristic& c) = 0;
    virtual void readDescriptor(const BLEDescriptor& d) = 0;

signals:
    void stateChanged(QLowEnergyService::ServiceState state);
    // A notification or indication: every one, in arrival order.
    void characteristicChanged(const Telk::BLECharacteristic& characteristic, const QByteArray& value);
};

}  // namespace Telk
