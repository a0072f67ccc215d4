#pragma once

#include <QMetaType>
#include <QObject>

namespace Telk {

// One position of the device: longitude positive west and latitude in
// radians, altitude in metres (0 when the platform gives none).
struct LocationSensorReading {
    Q_GADGET
    Q_PROPERTY(double longitudeRad MEMBER longitudeRad)
    Q_PROPERTY(double latitudeRad MEMBER latitudeRad)
    Q_PROPERTY(double altitudeMeter MEMBER altitudeMeter)
public:
    double longitudeRad = 0;
    double latitudeRad = 0;
    double altitudeMeter = 0;

    bool operator==(const LocationSensorReading& o) const
    {
        return longitudeRad == o.longitudeRad && latitudeRad == o.latitudeRad && altitudeMeter == o.altitudeMeter;
    }
};

}  // namespace Telk

Q_DECLARE_METATYPE(Telk::LocationSensorReading)
