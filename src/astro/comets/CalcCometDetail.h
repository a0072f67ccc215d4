#pragma once

#include "astro/comets/CometOrbitalElements.h"
#include "astro/objects/AstroObj.h"

namespace Telk {

// The comet as a sky object for the Julian date jd (used as dynamical time)
// and the observer at longitude and latitude (radians, longitude positive
// west) and altitude (metres): topocentric place of date, astrometric J2000
// place, magnitude, name, and the texts under "Distance (AU)",
// "Perihelion Distance (AU)" and "Eccentricity". Orbits with e < 0.98 are
// solved as ellipses, the others as near-parabolic.
AstroObj calcCometDetail(double jd, const CometOrbitalElements& elements, double longitude, double latitude,
                         double altitude);

}  // namespace Telk
