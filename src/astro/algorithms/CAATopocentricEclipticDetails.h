#pragma once

namespace Telk {

// A topocentric ecliptic place and semidiameter, degrees.
struct CAATopocentricEclipticDetails {
    double Lambda = 0;
    double Beta = 0;
    double Semidiameter = 0;
};

}  // namespace Telk
