#pragma once

#include <QObject>

namespace Telk {

// The observer's place and air temperature. A value type that pages copy
// with ILocation::location(), edit field by field and hand back.
struct CLocation {
    Q_GADGET
    Q_PROPERTY(double longitudeRad MEMBER longitudeRad)
    Q_PROPERTY(double latitudeRad MEMBER latitudeRad)
    Q_PROPERTY(bool mockLatitude MEMBER mockLatitude)
    Q_PROPERTY(double altitudeMeter MEMBER altitudeMeter)
    Q_PROPERTY(double temperatureCelsius MEMBER temperatureCelsius)

public:
    double longitudeRad = 0.0;  // positive towards the west
    double latitudeRad = 0.0;   // positive towards the north
    // True when only the hemisphere is known: latitudeRad then holds +-45 deg.
    bool mockLatitude = false;
    double altitudeMeter = 0.0;        // height above sea level, for refraction
    double temperatureCelsius = 10.0;  // air temperature, for refraction

    bool operator==(const CLocation& o) const
    {
        return longitudeRad == o.longitudeRad && latitudeRad == o.latitudeRad && mockLatitude == o.mockLatitude
            && altitudeMeter == o.altitudeMeter && temperatureCelsius == o.temperatureCelsius;
    }
    bool operator!=(const CLocation& o) const { return !(*this == o); }
};

}  // namespace Telk
