#pragma once

#include <QObject>
#include <QVariant>

#include "core/values/Nullable.h"
#include "peripherals/LocationSensorReading.h"
#include "peripherals/LocationSensorState.h"

namespace Telk {

// The device's geographic position, for the observing site. Inactive until
// switched on; every change of activity, state or reading emits changed().
class ILocationSensor : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY changed)
    Q_PROPERTY(Telk::LocationSensorState_::E state READ state NOTIFY changed)
    // Null until the first position after activation.
    Q_PROPERTY(QVariant reading READ readingVariant NOTIFY changed)
public:
    using QObject::QObject;
    ~ILocationSensor() override = default;

    virtual bool active() const = 0;
    virtual void setActive(bool on) = 0;
    virtual LocationSensorState_::E state() const = 0;
    virtual Nullable<LocationSensorReading> reading() const = 0;

    QVariant readingVariant() const;

signals:
    void changed();
};

}  // namespace Telk
