#pragma once

#include <QBluetoothUuid>
#include <QByteArray>
#include <QLowEnergyCharacteristic>
#include <QString>

namespace Telk {

// Texts for Bluetooth LE objects. UUIDs are matched as these texts
// throughout the link.

// "0x" + lower-case hex without leading zeros for a 16- or 32-bit Bluetooth
// UUID ("0xa002"); otherwise the hyphenated 128-bit form, lower case, no braces.
QString bleUuidText(const QBluetoothUuid& uuid);

// "<none>" for no bytes; else the bytes as UTF-8, a line feed, and lower-case hex.
QString bleValueText(const QByteArray& value);

// Name of a descriptor type (0x2902 "Client Characteristic Configuration"),
// "Unknown" for types without one.
QString bleDescriptorTypeText(quint16 type);

// "( " + one word per property bit (" Read", " Write", ...) + " )".
QString blePropertiesText(QLowEnergyCharacteristic::PropertyTypes properties);

}  // namespace Telk
