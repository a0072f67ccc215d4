#pragma once

#include "astro/algorithms/CAA3DCoordinate.h"

namespace Telk {

// Corrections from the dynamical frame of VSOP87 to the FK5 frame: for
// ecliptic angles (degrees to add) and for rectangular coordinates.
class CAAFK5 {
public:
    static double CorrectionInLongitude(double Longitude, double Latitude, double JD);
    static double CorrectionInLatitude(double Longitude, double JD);
    static CAA3DCoordinate ConvertVSOPToFK5J2000(const CAA3DCoordinate& value);
    static CAA3DCoordinate ConvertVSOPToFK5B1950(const CAA3DCoordinate& value);
    // value already in FK5 J2000 equatorial axes; precessed to JDEquinox.
    static CAA3DCoordinate ConvertVSOPToFK5AnyEquinox(const CAA3DCoordinate& value, double JDEquinox);
};

}  // namespace Telk
