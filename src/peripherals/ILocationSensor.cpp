#include "peripherals/ILocationSensor.h"

namespace Telk {

QVariant ILocationSensor::readingVariant() const
{
    const Nullable<LocationSensorReading> r = reading();
    // A null (not undefined) value in QML while there is no reading.
    return r.hasValue() ? QVariant::fromValue(r.value()) : QVariant::fromValue(nullptr);
}

}  // namespace Telk
