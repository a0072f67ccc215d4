#pragma once

#include <string>

namespace Telk {

// One comet's orbital elements as the comet elements file gives them;
// angles in degrees referred to the ecliptic and equinox J2000.0.
struct CometOrbitalElements {
    double T = 0;  // Julian date of perihelion passage (TT)
    double q = 0;  // perihelion distance, AU
    double e = 0;  // eccentricity
    double w = 0;      // argument of perihelion
    double omega = 0;  // longitude of the ascending node
    double i = 0;      // inclination
    double H = 0;      // absolute magnitude
    double K = 0;      // slope parameter of the magnitude law
    std::string name;  // designation and name, trailing blanks removed
};

}  // namespace Telk
