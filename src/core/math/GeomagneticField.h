#pragma once

namespace Telk {

// The Earth's main magnetic field at a place, height and time from the World
// Magnetic Model 2010 (degree and order 12), computed in single precision,
// and from it the magnetic declination.
class GeomagneticField {
public:
    // Geodetic latitude and longitude in degrees (longitude positive east),
    // altitude in metres above the WGS-84 ellipsoid, time in Unix
    // milliseconds. Latitudes beyond +-89.99999 degrees are clamped.
    GeomagneticField(float gdLatitudeDeg, float gdLongitudeDeg, float altitudeMeters, long long timeMillis);

    // Degrees from true north to magnetic north, positive east.
    float getDeclination() const;

    void computeGeocentricCoordinates(float gdLatitudeDeg, float gdLongitudeDeg, float altitudeMeters);

private:
    float mX = 0;  // north, nT
    float mY = 0;  // east, nT
    float mZ = 0;  // down, nT
    float mGcLatitudeRad = 0;
    float mGcLongitudeRad = 0;
    float mGcRadiusKm = 0;
};

}  // namespace Telk
