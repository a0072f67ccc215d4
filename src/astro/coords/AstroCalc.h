#pragma once

#include <memory>

#include "astro/coords/IAstroCalc.h"
#include "astro/location/ILocation.h"
#include "core/time/IAstroClock.h"

namespace Telk {

// Binds the free coordinate conversions to the observer's location and the
// astronomical clock. Without a clock only calcCoords among the hour-angle
// and horizontal kinds works; the other operations need one.
class AstroCalc : public IAstroCalc {
public:
    AstroCalc(std::shared_ptr<ILocation> location, std::shared_ptr<IAstroClock> clock);

    double gmstRad() const override;
    double lmstRad() const override;
    U_ASTRO_COORD haDecToAzAlt(U_ASTRO_COORD hd) const override;
    U_ASTRO_COORD azAltToHADec(U_ASTRO_COORD azAlt) const override;
    double haDecToAlt(U_ASTRO_COORD hd) const override;
    AstroCoords calcCoords_AtTime(AstroCoord source, CoordType target, double jd) const override;
    AstroCoords calcCoords(AstroCoord source, CoordType target) const override;
    AstroCoord calcCoord_Future(AstroCoord source, CoordType target, long ms) const override;
    AstroCoord calcCoord(AstroCoord source, CoordType target) const override;
    AstroCoords calcCoordsFromRDJ2000(U_ASTRO_COORD rdJ2000, CoordType target, double raRate,
                                      double decRate) const override;
    double calcPolarisPolarScopeClockRad() const override;
    double calcPolarisHaRad() const override;
    std::array<U_ASTRO_COORD, 4> calcOctansPolarScopeInfo() const override;
    std::vector<U_ASTRO_COORD> calcAzAltNow(const PreparedRaDec& positions,
                                            const std::vector<std::size_t>& which) const override;

private:
    double jd() const;

    std::shared_ptr<ILocation> location_;
    std::shared_ptr<IAstroClock> clock_;
};

}  // namespace Telk
