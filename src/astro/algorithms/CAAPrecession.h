#pragma once

#include "astro/algorithms/CAA2DCoordinate.h"

namespace Telk {

// Precession of equatorial (FK5 and FK4) and ecliptic coordinates, and
// proper motion. Right ascension in hours unless an operation says otherwise.
class CAAPrecession {
public:
    static CAA2DCoordinate PrecessEquatorial(double Alpha, double Delta, double JD0, double JD);
    static CAA2DCoordinate PrecessEquatorialFK4(double Alpha, double Delta, double JD0, double JD);
    static CAA2DCoordinate PrecessEcliptic(double Lambda, double Beta, double JD0, double JD);
    // t in years; PMAlpha in seconds of time per year, PMDelta in arcseconds per year.
    static CAA2DCoordinate AdjustPositionUsingUniformProperMotion(double t, double Alpha, double Delta,
                                                                  double PMAlpha, double PMDelta);
    // r in parsecs, DeltaR in km/s, t in years.
    static CAA2DCoordinate AdjustPositionUsingMotionInSpace(double r, double DeltaR, double t, double Alpha,
                                                            double Delta, double PMAlpha, double PMDelta);
    // Here Alpha is in degrees, not hours.
    static CAA2DCoordinate EquatorialPMToEcliptic(double Alpha, double Delta, double Beta, double PMAlpha,
                                                  double PMDelta, double Epsilon);
};

}  // namespace Telk
