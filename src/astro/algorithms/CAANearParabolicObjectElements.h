#pragma once

namespace Telk {

// Orbital elements of a body on an orbit of eccentricity near 1 (parabolic
// and hyperbolic included); angles in degrees referred to the ecliptic and
// equinox of JDEquinox.
struct CAANearParabolicObjectElements {
    double q = 0;  // perihelion distance, AU
    double i = 0;
    double w = 0;      // argument of perihelion
    double omega = 0;  // longitude of the ascending node
    double JDEquinox = 0;
    double T = 0;  // Julian day of perihelion passage
    double e = 1;
};

}  // namespace Telk
