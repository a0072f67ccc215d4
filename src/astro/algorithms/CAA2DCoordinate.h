#pragma once

namespace Telk {

// A pair result of the astronomical-algorithms library: right ascension
// (hours) and declination, ecliptic longitude and latitude, azimuth and
// altitude, or corrections of such pairs.
struct CAA2DCoordinate {
    double X = 0;
    double Y = 0;
};

}  // namespace Telk
