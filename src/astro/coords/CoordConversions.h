#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "astro/coords/AstroCoords.h"
#include "astro/coords/PreparedRaDec.h"
#include "astro/location/CLocation.h"
#include "core/math/U_ASTRO_COORD.h"
#include "core/values/Nullable.h"

// Site-bound coordinate arithmetic: sidereal time, hour angle, precession,
// refraction, horizontal coordinates and the conversion chain. All angles in
// radians, times as Julian dates, longitude positive west, azimuth from north
// through east, hour angle = local sidereal time - right ascension. Pure
// functions, callable from any thread.
namespace Telk {

// Greenwich mean sidereal time, not reduced (negative for dates more than
// about 0.78 days before J2000.0).
double GMSTRad(double jd);
// Local mean sidereal time in [0, 2pi).
double LMSTRad(double jd, double longitudeRad);
// Hour angle in [-pi, pi).
double RARadToHARad(double ra, double jd, double longitudeRad);
// Right ascension in [0, 2pi).
double HARadToRARad(double ha, double jd, double longitudeRad);
U_ASTRO_COORD RToH(const U_ASTRO_COORD& raDec, double jd, double longitudeRad);
U_ASTRO_COORD HToR(const U_ASTRO_COORD& haDec, double jd, double longitudeRad);

// Precession between J2000 and the date by linear annual rates. raRate and
// decRate are an object's own motion in seconds of time and arcseconds per
// year. Results are not reduced. The way back is the exact inverse of the
// way there (solved by Newton's method), so a round trip returns the start.
U_ASTRO_COORD CalcJ2000ToJNow(U_ASTRO_COORD raDec, double raRate, double decRate, double jd);
U_ASTRO_COORD CalcJNowToJ2000(U_ASTRO_COORD raDec, double raRate, double decRate, double jd);

// Atmospheric refraction of the altitude; the azimuth is copied. Observed to
// true is the exact inverse of true to observed. Below a true altitude of
// -4 deg the correction stays at its -4 deg value: the formula is singular
// near -5.11 deg and meaningless there.
U_ASTRO_COORD AzAlt_TrueToObserved(U_ASTRO_COORD azAlt, double altitudeMeter, double temperatureCelsius);
U_ASTRO_COORD AzAlt_ObservedToTrue(U_ASTRO_COORD azAlt, double altitudeMeter, double temperatureCelsius);

// (hour angle, declination) -> (azimuth in [-pi, pi), altitude).
U_ASTRO_COORD haDecToAzAlt(U_ASTRO_COORD haDec, double latitudeRad);
double haDecToAlt(U_ASTRO_COORD haDec, double latitudeRad);
// The same with the sines, cosines and tangent that do not change with the
// hour angle given (for many positions at one place, or one position
// placed again and again, computed once): the results are the same to the
// bit.
struct LatitudeTrig {
    double sinLatitude;
    double cosLatitude;
};
U_ASTRO_COORD haDecToAzAlt(double ha, double sinDec, double cosDec, double tanDec, const LatitudeTrig& latitude);
// (azimuth, altitude) -> (hour angle in [-pi, pi), declination).
U_ASTRO_COORD azAltToHADec(U_ASTRO_COORD azAlt, double latitudeRad);

// Right ascension of Polaris of date (declination not modelled).
double PolarisJNowRaRad(double jd);
// Clock angle of Polaris in the polar scope: pi - its hour angle, not reduced.
double CalcPolarisPolarScopeClockRad(double jd, double longitudeRad);
// Per Octans reference star: (hour angle + pi, distance from the south
// celestial pole), not reduced.
std::array<U_ASTRO_COORD, 4> CalcOctansPolarScopeInfo(double jd, double longitudeRad);

// (right ascension, declination of date) -> (azimuth, true altitude) of
// the positions `which` of a prepared set, for one moment and place: what
// CalcCoords_FB from RDJNow to AzAlt gives one by one (to the bit), with
// the sidereal time and the latitude's sine and cosine computed once.
std::vector<U_ASTRO_COORD> RDJNowToAzAlt(const PreparedRaDec& positions, const std::vector<std::size_t>& which,
                                         double jd, const CLocation& location);

// Carries source along the chain to target. The result holds exactly the
// slots from the source kind to the target kind, both included. Steps to or
// from right ascension need jd; an empty jd then raises "Read null Nullable".
AstroCoords CalcCoords_FB(AstroCoord source, CoordType target, Nullable<double> jd, const CLocation& location,
                          double raRate, double decRate);

}  // namespace Telk
