#pragma once

#include <array>

#include "astro/AstroCoords.h"
#include "core/U_ASTRO_COORD.h"

namespace Telk {

// Coordinate conversions for the present place and moment. Stateless:
// every call reads the location and the clock anew; callable from any thread.
class IAstroCalc {
public:
    virtual ~IAstroCalc() = default;

    // Greenwich mean sidereal time now, not reduced.
    virtual double gmstRad() const = 0;
    // Local mean sidereal time now, in [0, 2pi).
    virtual double lmstRad() const = 0;
    virtual U_ASTRO_COORD haDecToAzAlt(U_ASTRO_COORD hd) const = 0;
    virtual U_ASTRO_COORD azAltToHADec(U_ASTRO_COORD azAlt) const = 0;
    virtual double haDecToAlt(U_ASTRO_COORD hd) const = 0;
    virtual AstroCoords calcCoords_AtTime(AstroCoord source, CoordType target, double jd) const = 0;
    virtual AstroCoords calcCoords(AstroCoord source, CoordType target) const = 0;
    // The target-kind position, ms milliseconds from now, of the sky position
    // that source designates now.
    virtual AstroCoord calcCoord_Future(AstroCoord source, CoordType target, long ms) const = 0;
    virtual AstroCoord calcCoord(AstroCoord source, CoordType target) const = 0;
    // raRate in seconds of time per year, decRate in arcseconds per year.
    virtual AstroCoords calcCoordsFromRDJ2000(U_ASTRO_COORD rdJ2000, CoordType target, double raRate,
                                              double decRate) const = 0;
    virtual double calcPolarisPolarScopeClockRad() const = 0;
    // Hour angle of Polaris now, in [-pi, pi).
    virtual double calcPolarisHaRad() const = 0;
    virtual std::array<U_ASTRO_COORD, 4> calcOctansPolarScopeInfo() const = 0;
};

}  // namespace Telk
