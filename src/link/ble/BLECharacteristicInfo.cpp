/*
 * Wraps one characteristic snapshot for display. The constructor builds one BLEDescriptorInfo per
 * descriptor, in list order. Every getter reads the unchanging copy, so each call gives the same
 * result and the same shared descriptor objects.
 */
#include "link/ble/BLECharacteristicInfo.h"

#include "link/ble/BLEText.h"
#include "link/connect/SharedQObject.h"

namespace Telk {

BLECharacteristicInfo::BLECharacteristicInfo(const BLECharacteristic& characteristic, QObject* parent)
    : QObject(parent), characteristic_(characteristic)
{
    for (const BLEDescriptor& d : characteristic_.descriptors)
        descriptors_.append(makeSharedQObject<BLEDescriptorInfo>(d));
}

QString BLECharacteristicInfo::getName() const
{
    QString name = characteristic_.name;
    // When the stack gave no name, the first descriptor of type 0x2901 lends its name. For
    // example, an unnamed characteristic with descriptors 0x2902 and then 0x2901 named "Speed"
    // shows "Speed". With no such descriptor it shows "Unknown".
    if (name.isEmpty()) {
        for (const BLEDescriptor& d : characteristic_.descriptors) {
            if (d.type() == 0x2901) {
                name = d.name;
                break;
            }
        }
    }
    return name.isEmpty() ? QStringLiteral("Unknown") : name;
}

QString BLECharacteristicInfo::getUuid() const
{
    // A default-constructed characteristic (index -1) gives an empty text instead of the text of a
    // null UUID.
    return characteristic_.isValid() ? bleUuidText(characteristic_.uuid) : QString();
}

QString BLECharacteristicInfo::getValue() const
{
    return bleValueText(characteristic_.value);
}

QString BLECharacteristicInfo::getHandle() const
{
    return QStringLiteral("<handle>");
}

QString BLECharacteristicInfo::getPermission() const
{
    return blePropertiesText(characteristic_.properties);
}

BLECharacteristic BLECharacteristicInfo::getCharacteristic() const
{
    return characteristic_;
}

QList<std::shared_ptr<BLEDescriptorInfo>> BLECharacteristicInfo::getDescriptors() const
{
    return descriptors_;
}

}  // namespace Telk
