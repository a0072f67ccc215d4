/*
 * Declares a QObject that exposes one characteristic's name, UUID, value, handle and permission
 * texts as read-only properties. It also hands out the raw snapshot and its descriptor wrappers.
 */
#pragma once

#include "link/ble/BLECharacteristic.h"
#include "link/ble/BLEDescriptorInfo.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace Telk {

// One discovered characteristic with its descriptors and display texts.
class BLECharacteristicInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString characteristicName READ getName CONSTANT)
    Q_PROPERTY(QString characteristicUuid READ getUuid CONSTANT)
    Q_PROPERTY(QString characteristicValue READ getValue CONSTANT)
    Q_PROPERTY(QString characteristicHandle READ getHandle CONSTANT)
    Q_PROPERTY(QString characteristicPermission READ getPermission CONSTANT)
public:
    explicit BLECharacteristicInfo(const BLECharacteristic& characteristic, QObject* parent = nullptr);

    QString getName() const;
    QString getUuid() const;
    QString getValue() const;
    QString getHandle() const;
    QString getPermission() const;
    BLECharacteristic getCharacteristic() const;
    QList<std::shared_ptr<BLEDescriptorInfo>> getDescriptors() const;

private:
    // Held const because the properties are declared CONSTANT and must not change after
    // construction.
    const BLECharacteristic characteristic_;
    // Filled once by the constructor, one shared wrapper per descriptor, in the snapshot's order.
    QList<std::shared_ptr<BLEDescriptorInfo>> descriptors_;
};

}  // namespace Telk
