/*
 * Gives the base angular rate of each rate type and matches a measured rate against a fixed table
 * of type-and-multiple pairs. FindAstroRateX() walks the table in order and reports the first
 * entry close enough.
 */
#include "astro/rates/AstroRate.h"

#include <cmath>
#include <vector>

namespace Telk {

double AstroBaseRate(AstroRateType type)
{
    switch (type) {
    case AstroRateType::Sidereal:
        return 7.292115845221407e-5;
    case AstroRateType::Lunar:
        return 7.023457754504344e-5;
    case AstroRateType::Solar:
        return 7.27220521664304e-5;
    }
    // Reached only for a value outside the enumerators, which yields 0.
    return 0.0;
}

namespace {
const std::vector<AstroRateX>& knownRates()
{
    // Built once on first use; static initialisation of a local is thread-safe in C++11.
    static const std::vector<AstroRateX> table = [] {
        std::vector<AstroRateX> t;
        for (double m : {0.0, 0.125, 0.25, 0.5, 0.75, 1.0, 2.0, 4.0, 6.0, 8.0, 12.0, 24.0, 45.0, 48.0, 51.0, 55.0,
                         60.0, 64.0, 72.0, 96.0})
            t.push_back({AstroRateType::Sidereal, m});
        for (double m : {1.0, 6.0, 12.0, 45.0})
            t.push_back({AstroRateType::Solar, m});
        t.push_back({AstroRateType::Lunar, 1.0});
        return t;
    }();
    return table;
}
}  // namespace

bool FindAstroRateX(double rps, AstroRateX& out)
{
    for (const AstroRateX& x : knownRates()) {
        const double rate = x.rps();
        // Relative tolerance of 0.1 % of the table rate. Example: for a table rate of 7.3e-5 any
        // rps within 7.3e-8 matches. A table rate of zero matches only an exact zero.
        if (rate * 0.001 >= std::fabs(rate - rps)) {
            out = x;
            return true;
        }
    }
    return false;
}

}  // namespace Telk
