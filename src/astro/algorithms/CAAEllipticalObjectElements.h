#pragma once

namespace Telk {

// Orbital elements of a body on an elliptical orbit; angles in degrees
// referred to the ecliptic and equinox of JDEquinox.
struct CAAEllipticalObjectElements {
    double a = 0;  // semi-major axis, AU
    double e = 0;
    double i = 0;
    double w = 0;      // argument of perihelion
    double omega = 0;  // longitude of the ascending node
    double JDEquinox = 0;
    double T = 0;  // Julian day of perihelion passage
};

}  // namespace Telk
