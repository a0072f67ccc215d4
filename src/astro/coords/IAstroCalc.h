#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "astro/coords/AstroCoords.h"
#include "astro/coords/PreparedRaDec.h"
#include "core/math/U_ASTRO_COORD.h"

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
    // The azimuth and true altitude now and here of the positions `which`
    // (right ascensions and declinations of date) of a prepared set, as
    // calcCoord from RDJNow to AzAlt gives them one by one; an
    // implementation may read the moment and the place once for the whole
    // batch.
    virtual std::vector<U_ASTRO_COORD> calcAzAltNow(const PreparedRaDec& positions,
                                                    const std::vector<std::size_t>& which) const
    {
        std::vector<U_ASTRO_COORD> out;
        out.reserve(which.size());
        for (std::size_t i : which)
            out.push_back(calcCoord(AstroCoord {positions.raDec(i), RDJNow}, AzAlt).coord);
        return out;
    }
};

}  // namespace Telk
