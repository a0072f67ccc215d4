/*
 * Implements the coordinate interface by calling the free conversions with the observer's location
 * and the astronomical clock. Most methods take the time from jd(), which raises std::logic_error
 * when there is no clock. calcCoords instead passes an empty time, so it works only for conversion
 * chains that need none.
 */
#include "astro/coords/AstroCalc.h"

#include <stdexcept>

#include "astro/coords/CoordConversions.h"
#include "core/math/Angles.h"

namespace Telk {

AstroCalc::AstroCalc(std::shared_ptr<ILocation> location, std::shared_ptr<IAstroClock> clock)
    : location_(std::move(location)), clock_(std::move(clock))
{
}

double AstroCalc::jd() const
{
    if (!clock_)
        throw std::logic_error("AstroCalc: no clock");
    return clock_->jd();
}

double AstroCalc::gmstRad() const
{
    return GMSTRad(jd());
}

double AstroCalc::lmstRad() const
{
    // The local sidereal time is GMST minus longitude, wrapped into [0, 2pi). For example, GMST 1
    // rad and longitude 0.5 rad give 0.5 rad.
    return NormalizedRad0_2PI(GMSTRad(jd()) - location_->longitudeRad());
}

U_ASTRO_COORD AstroCalc::haDecToAzAlt(U_ASTRO_COORD hd) const
{
    return Telk::haDecToAzAlt(hd, location_->latitudeRad());
}

U_ASTRO_COORD AstroCalc::azAltToHADec(U_ASTRO_COORD azAlt) const
{
    return Telk::azAltToHADec(azAlt, location_->latitudeRad());
}

double AstroCalc::haDecToAlt(U_ASTRO_COORD hd) const
{
    return Telk::haDecToAlt(hd, location_->latitudeRad());
}

AstroCoords AstroCalc::calcCoords_AtTime(AstroCoord source, CoordType target, double jd) const
{
    return CalcCoords_FB(source, target, jd, location_->location(), 0.0, 0.0);
}

AstroCoords AstroCalc::calcCoords(AstroCoord source, CoordType target) const
{
    Nullable<double> now;
    if (clock_)
        now = clock_->jd();
    // Without a clock the time stays empty; chains such as AzAlt to HDObsv never read it.
    return CalcCoords_FB(source, target, now, location_->location(), 0.0, 0.0);
}

AstroCoord AstroCalc::calcCoord_Future(AstroCoord source, CoordType target, long ms) const
{
    // The sky position is fixed now; only the later time moves it.
    const AstroCoord skyNow = CalcCoords_FB(source, RDJNow, jd(), location_->location(), 0.0, 0.0).get(RDJNow).value();
    // Milliseconds become days: 3,600,000 ms is 0.0416667 d added to the current date.
    const double later = static_cast<double>(ms) / 86400000.0 + jd();
    return CalcCoords_FB(skyNow, target, later, location_->location(), 0.0, 0.0).get(target).value();
}

AstroCoord AstroCalc::calcCoord(AstroCoord source, CoordType target) const
{
    return calcCoords(source, target).get(target).value();
}

AstroCoords AstroCalc::calcCoordsFromRDJ2000(U_ASTRO_COORD rdJ2000, CoordType target, double raRate,
                                             double decRate) const
{
    // raRate and decRate are added to the yearly precession rates, in seconds of time and in
    // arcseconds per year.
    return CalcCoords_FB(AstroCoord {rdJ2000, RDJ2000}, target, jd(), location_->location(), raRate, decRate);
}

std::vector<U_ASTRO_COORD> AstroCalc::calcAzAltNow(const PreparedRaDec& positions,
                                                   const std::vector<std::size_t>& which) const
{
    // Without a clock the one-by-one conversion raises what it raises.
    if (!clock_)
        return IAstroCalc::calcAzAltNow(positions, which);
    // The batch path computes the sidereal time and the latitude sines once for all the listed
    // positions.
    return RDJNowToAzAlt(positions, which, clock_->jd(), location_->location());
}

double AstroCalc::calcPolarisPolarScopeClockRad() const
{
    return CalcPolarisPolarScopeClockRad(jd(), location_->longitudeRad());
}

double AstroCalc::calcPolarisHaRad() const
{
    const double now = jd();
    const double lmst = NormalizedRad0_2PI(GMSTRad(now) - location_->longitudeRad());
    // Hour angle is LMST minus RA, wrapped to [0, 2pi) and then into plus or minus pi. For
    // example, LMST 0.1 and RA 0.66 give -0.56 rad.
    return NormalizedRadPI_PI(NormalizedRad0_2PI(lmst - PolarisJNowRaRad(now)));
}

std::array<U_ASTRO_COORD, 4> AstroCalc::calcOctansPolarScopeInfo() const
{
    return CalcOctansPolarScopeInfo(jd(), location_->longitudeRad());
}

}  // namespace Telk
