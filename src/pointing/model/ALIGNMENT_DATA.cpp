/*
 * Applies the three error terms to mount angles, and checks and compares models. ID moves only
 * axis 2; CH and NP move only axis 1 by an amount that depends on axis 2, which they leave
 * unchanged, so each RemoveFactor_ exactly undoes its AddCompensate_.
 */
#include "pointing/model/ALIGNMENT_DATA.h"

#include <cmath>

namespace Telk {

U_ASTRO_COORD ALIGNMENT_DATA::AddCompensate_ID(U_ASTRO_COORD c) const { return {c.coord1, c.coord2 - ID}; }
U_ASTRO_COORD ALIGNMENT_DATA::RemoveFactor_ID(U_ASTRO_COORD c) const { return {c.coord1, c.coord2 + ID}; }

U_ASTRO_COORD ALIGNMENT_DATA::AddCompensate_CH(U_ASTRO_COORD c) const
{
    // With CH = 0.001 and a2 = 60 deg, cos is 0.5 and axis 1 drops by 0.002; the shift grows
    // without bound as a2 nears +-90 deg.
    return {c.coord1 - CH / std::cos(c.coord2), c.coord2};
}

U_ASTRO_COORD ALIGNMENT_DATA::RemoveFactor_CH(U_ASTRO_COORD c) const
{
    return {c.coord1 + CH / std::cos(c.coord2), c.coord2};
}

U_ASTRO_COORD ALIGNMENT_DATA::AddCompensate_NP(U_ASTRO_COORD c) const
{
    // With NP = 0.001 and a2 = 45 deg, tan is 1 and axis 1 drops by 0.001.
    return {c.coord1 - NP * std::tan(c.coord2), c.coord2};
}

U_ASTRO_COORD ALIGNMENT_DATA::RemoveFactor_NP(U_ASTRO_COORD c) const
{
    return {c.coord1 + NP * std::tan(c.coord2), c.coord2};
}

bool ALIGNMENT_DATA::isFinite() const
{
    if (!T.isFinite() || !Tinv.isFinite() || !std::isfinite(ID) || !std::isfinite(CH) || !std::isfinite(NP))
        return false;
    // An absent location passes; the integer fields need no check.
    if (location.hasValue()) {
        const CLocation& l = location.value();
        if (!std::isfinite(l.longitudeRad) || !std::isfinite(l.latitudeRad) || !std::isfinite(l.altitudeMeter)
            || !std::isfinite(l.temperatureCelsius))
            return false;
    }
    return true;
}

bool ALIGNMENT_DATA::operator==(const ALIGNMENT_DATA& o) const
{
    return T == o.T && Tinv == o.Tinv && ID == o.ID && CH == o.CH && NP == o.NP && quality == o.quality
        && alignMethod == o.alignMethod && alignTime == o.alignTime && mountMode == o.mountMode
        && location == o.location;
}

}  // namespace Telk
