/*
 * Lets a test decide what the polar-scope code sees by setting public fields, and check how often
 * the Polaris clock angle was asked for; the test passes this object wherever an IAstroCalc is
 * expected.
 */
#pragma once

// A coordinate calculator that answers the polar-scope questions with values
// set by the test; every other conversion returns its input unchanged.
#include <array>

#include "astro/coords/IAstroCalc.h"

namespace astrotest {

class FakeAstroCalc : public Telk::IAstroCalc {
public:
    double polarisClockRad = 0;
    std::array<Telk::U_ASTRO_COORD, 4> octans {};
    // This is mutable because the const getter below has to increment it, and nothing resets it. A
    // test reads its value, or resets it itself, to count calls.
    mutable int polarisCalls = 0;

    double calcPolarisPolarScopeClockRad() const override
    {
        ++polarisCalls;
        return polarisClockRad;
    }
    std::array<Telk::U_ASTRO_COORD, 4> calcOctansPolarScopeInfo() const override { return octans; }

    double gmstRad() const override { return 0; }
    double lmstRad() const override { return 0; }
    Telk::U_ASTRO_COORD haDecToAzAlt(Telk::U_ASTRO_COORD hd) const override { return hd; }
    Telk::U_ASTRO_COORD azAltToHADec(Telk::U_ASTRO_COORD azAlt) const override { return azAlt; }
    // Altitude comes back as the input's coord2, so a test passing hour angle and declination gets
    // the declination back.
    double haDecToAlt(Telk::U_ASTRO_COORD hd) const override { return hd.coord2; }
    Telk::AstroCoords calcCoords_AtTime(Telk::AstroCoord, Telk::CoordType, double) const override { return {}; }
    Telk::AstroCoords calcCoords(Telk::AstroCoord, Telk::CoordType) const override { return {}; }
    Telk::AstroCoord calcCoord_Future(Telk::AstroCoord source, Telk::CoordType, long) const override { return source; }
    Telk::AstroCoord calcCoord(Telk::AstroCoord source, Telk::CoordType) const override { return source; }
    Telk::AstroCoords calcCoordsFromRDJ2000(Telk::U_ASTRO_COORD, Telk::CoordType, double, double) const override
    {
        return {};
    }
    double calcPolarisHaRad() const override { return 0; }
};

}  // namespace astrotest
