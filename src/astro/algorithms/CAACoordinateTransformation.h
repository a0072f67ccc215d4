/*
 * Static helpers for astronomical angles: constexpr unit conversions that multiply by fixed
 * factors, range reductions to standard intervals, and conversions between the equatorial,
 * ecliptic, horizontal and galactic frames, each returning a CAA2DCoordinate. The class has only
 * static members and no state, so calls can be made in any order.
 */
#pragma once

#include "astro/algorithms/CAA2DCoordinate.h"

namespace Telk {

// Unit conversions, range reductions and frame rotations of the
// astronomical-algorithms library. Right ascension and hour angle in hours,
// other angles in degrees; azimuth counted from the south towards the west.
class CAACoordinateTransformation {
public:
    static CAA2DCoordinate Equatorial2Ecliptic(double Alpha, double Delta, double Epsilon);
    static CAA2DCoordinate Ecliptic2Equatorial(double Lambda, double Beta, double Epsilon);
    static CAA2DCoordinate Equatorial2Horizontal(double LocalHourAngle, double Delta, double Latitude);
    static CAA2DCoordinate Horizontal2Equatorial(double Azimuth, double Altitude, double Latitude);
    static CAA2DCoordinate Equatorial2Galactic(double Alpha, double Delta);
    static CAA2DCoordinate Galactic2Equatorial(double l, double b);

    static constexpr double DegreesToRadians(double Degrees) { return Degrees * 0.017453292519943295; }
    static constexpr double RadiansToDegrees(double Radians) { return Radians * 57.29577951308232; }
    // One hour is 15 degrees, so this factor is 57.29577951308232 / 15 = 3.819718634205488;
    // likewise HoursToRadians is 15 × 0.017453292519943295.
    static constexpr double RadiansToHours(double Radians) { return Radians * 3.819718634205488; }
    static constexpr double HoursToRadians(double Hours) { return Hours * 0.26179938779914946; }
    static constexpr double HoursToDegrees(double Hours) { return Hours * 15; }
    static constexpr double DegreesToHours(double Degrees) { return Degrees / 15; }
    static constexpr double PI() { return 3.141592653589793; }

    static double MapTo0To360Range(double Degrees);
    static double MapToMinus90To90Range(double Degrees);
    static double MapTo0To24Range(double HourAngle);
    static double MapTo0To2PIRange(double Angle);
    static double DMSToDegrees(double Degrees, double Minutes, double Seconds, bool bPositive = true);
};

}  // namespace Telk
