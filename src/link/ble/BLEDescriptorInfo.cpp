/*
 * Wraps one descriptor snapshot for display, and each getter derives its text from the const copy.
 * An empty name reads "Unknown", and an invalid descriptor gives an empty UUID text.
 */
#include "link/ble/BLEDescriptorInfo.h"

#include "link/ble/BLEText.h"

namespace Telk {

BLEDescriptorInfo::BLEDescriptorInfo(const BLEDescriptor& descriptor, QObject* parent)
    : QObject(parent), descriptor_(descriptor)
{
}

QString BLEDescriptorInfo::getName() const
{
    return descriptor_.name.isEmpty() ? QStringLiteral("Unknown") : descriptor_.name;
}

QString BLEDescriptorInfo::getUuid() const
{
    return descriptor_.isValid() ? bleUuidText(descriptor_.uuid) : QString();
}

QString BLEDescriptorInfo::getValue() const
{
    return bleValueText(descriptor_.value);
}

QString BLEDescriptorInfo::getHandle() const
{
    return QStringLiteral("<handle>");
}

QString BLEDescriptorInfo::getType() const
{
    // type() is 0 for a UUID that is not 16-bit, so that case reaches bleDescriptorTypeText as 0.
    return bleDescriptorTypeText(descriptor_.type());
}

BLEDescriptor BLEDescriptorInfo::getDescriptor() const
{
    return descriptor_;
}

}  // namespace Telk
