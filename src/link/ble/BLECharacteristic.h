#pragma once

#include "link/ble/BLEDescriptor.h"

#include <QBluetoothUuid>
#include <QByteArray>
#include <QList>
#include <QLowEnergyCharacteristic>
#include <QMetaType>
#include <QString>

namespace Telk {

// One GATT characteristic as the Bluetooth LE seam hands it out: a snapshot
// (UUID, name, property bits, value and descriptors at listing time) and its
// index in the service's characteristic list, by which the backend finds the
// real characteristic again. Default-constructed means "no characteristic".
struct BLECharacteristic {
    QBluetoothUuid uuid;
    QString name;
    QLowEnergyCharacteristic::PropertyTypes properties;
    QByteArray value;
    QList<BLEDescriptor> descriptors;
    int index = -1;

    bool isValid() const { return index >= 0; }
    bool has(QLowEnergyCharacteristic::PropertyType p) const { return properties.testFlag(p); }
};

}  // namespace Telk

Q_DECLARE_METATYPE(Telk::BLECharacteristic)
