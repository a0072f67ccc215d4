#pragma once

namespace Telk {

// One term of a VSOP87 series: A cos(B + C tau), tau in Julian millennia
// from J2000.0.
struct VSOP87Coefficient {
    double A;
    double B;
    double C;
};

}  // namespace Telk
