#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "core/math/U_ASTRO_COORD.h"
#include "core/values/Nullable.h"

namespace Telk {

// Where the device points: the azimuth (from true north) and altitude of its
// pointing direction, and the altitude of its camera axis. Readings come on
// request; the sensors run only while someone waits for one or while
// periodic updating is on. Main thread only: callers on other threads post
// their requests to it.
class IOriSensor : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool periodicUpdating READ periodicUpdating NOTIFY periodicUpdatingChanged)
    // Empty while there is no reading.
    Q_PROPERTY(QString azAltString READ qAzAltString NOTIFY sensorChanged)
public:
    using Callback = std::function<void(Nullable<U_ASTRO_COORD>)>;

    using QObject::QObject;
    ~IOriSensor() override = default;

    // Calls back once with the next fresh (azimuth, altitude), in radians,
    // or at once with an empty value when the device has no usable sensors.
    // Requests are served in the order they came.
    virtual void requestOne(Callback callback) = 0;
    // Keeps the sensors running and emits sensorChanged every 200 ms.
    Q_INVOKABLE virtual void requestPeriodicUpdate(bool value) = 0;
    virtual bool periodicUpdating() const = 0;
    virtual Nullable<U_ASTRO_COORD> azAlt() = 0;
    // The azimuth/altitude text of azAlt(), UTF-8; empty without a reading.
    virtual std::string azAltString() = 0;
    virtual QString qAzAltString() = 0;
    // The same azimuth with the altitude of the axis perpendicular to the
    // screen, where a phone's back camera looks.
    virtual Nullable<U_ASTRO_COORD> cameraAxis_azAlt() const = 0;

signals:
    void periodicUpdatingChanged();
    void sensorChanged();
};

}  // namespace Telk
