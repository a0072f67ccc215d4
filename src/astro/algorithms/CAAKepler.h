#pragma once

namespace Telk {

// Kepler's equation M = E - e sin E, solved by bisection.
class CAAKepler {
public:
    // Eccentric anomaly in degrees, [-180, 180], for mean anomaly M in degrees.
    static double Calculate(double M, double e, int nIterations = 53);
};

}  // namespace Telk
