#pragma once

#include "astro/algorithms/CAAEllipticalObjectDetails.h"
#include "astro/algorithms/CAAEllipticalObjectElements.h"
#include "astro/algorithms/CAAEllipticalPlanetaryDetails.h"

namespace Telk {

// Bodies on elliptical orbits: the place of an object from its orbital
// elements, the place of the Sun or a planet from its theory, and orbit
// quantities and magnitudes.
class CAAElliptical {
public:
    enum Object { SUN, MERCURY, VENUS, MARS, JUPITER, SATURN, URANUS, NEPTUNE };

    static double DistanceToLightTime(double Distance);
    static CAAEllipticalPlanetaryDetails Calculate(double JD, Object object, bool bHighPrecision);
    // Needs 0 <= e < 1 and a > 0; otherwise the fields are NaN.
    static CAAEllipticalObjectDetails Calculate(double JD, const CAAEllipticalObjectElements& elements,
                                                bool bHighPrecision);
    static double MeanMotionFromSemiMajorAxis(double a);
    static double InstantaneousVelocity(double r, double a);
    static double VelocityAtPerihelion(double e, double a);
    static double VelocityAtAphelion(double e, double a);
    static double LengthOfEllipse(double e, double a);
    static double CometMagnitude(double g, double delta, double k, double r);
    static double MinorPlanetMagnitude(double H, double delta, double G, double r, double PhaseAngle);
};

}  // namespace Telk
