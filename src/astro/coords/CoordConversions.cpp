#include "astro/coords/CoordConversions.h"

#include <algorithm>
#include <cmath>

#include "core/math/Angles.h"
#include "core/math/VectorUpperState.h"

namespace Telk {

namespace {

constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerYear = 365.25;
constexpr double kDegToRad = M_PI / 180.0;
constexpr double kRadToDeg = 180.0 / M_PI;
// Seconds of time and arcseconds, in radians.
constexpr double kTimeSecToRad = 15.0 / 3600.0 * kDegToRad;
constexpr double kArcsecToRad = kDegToRad / 3600.0;
// Below this true altitude the refraction term is held constant.
constexpr double kRefractionFloorDeg = -4.0;

double yearsSinceJ2000(double jd) { return (jd - kJ2000) / kDaysPerYear; }

// asin that tolerates rounding just outside [-1, 1]; NaN stays NaN.
double safeAsin(double x) { return std::asin(x < -1.0 ? -1.0 : (x > 1.0 ? 1.0 : x)); }

struct PrecessionRate {
    double ra;   // radians per year
    double dec;  // radians per year
};

PrecessionRate precessionRate(const U_ASTRO_COORD& p, double raRate, double decRate)
{
    const double raSec = 3.075 + 1.336 * std::sin(p.coord1) * std::tan(p.coord2) + raRate;
    const double decArcsec = 20.04 * std::cos(p.coord1) + decRate;
    return {raSec * kTimeSecToRad, decArcsec * kArcsecToRad};
}

// One linear precession step, unfolded: the declination may leave [-pi/2, pi/2].
U_ASTRO_COORD precessLinear(const U_ASTRO_COORD& p, double raRate, double decRate, double y)
{
    const PrecessionRate r = precessionRate(p, raRate, decRate);
    return {p.coord1 + r.ra * y, p.coord2 + r.dec * y};
}

// The linear rates carry a star within a few tenths of a degree of a pole
// past it. A declination beyond a pole is the same place reached over the
// pole: mirror the declination and turn the right ascension by 12 h (kept
// in the half-turn the input came from, so [0, 2pi) stays [0, 2pi)).
// The rates give the same motion at both readings of a place, so folding
// before or after a step gives the same position.
U_ASTRO_COORD foldOverPole(const U_ASTRO_COORD& p)
{
    if (!(std::fabs(p.coord2) > M_PI / 2))
        return p;
    const double ra = p.coord1 < M_PI ? p.coord1 + M_PI : p.coord1 - M_PI;
    return {ra, (p.coord2 > 0 ? M_PI : -M_PI) - p.coord2};
}

double pressureFactor(double altitudeMeter, double temperatureCelsius)
{
    const double p = 1013.0 - altitudeMeter / 12.0 * 1.33;
    return (p / 1013.0) * (283.0 / (temperatureCelsius + 273.0));
}

// Observed altitude of a true altitude, both radians.
double trueToObservedAlt(double alt, double factor)
{
    double h = alt * kRadToDeg;
    if (h < kRefractionFloorDeg)
        h = kRefractionFloorDeg;
    const double arcmin = 1.02 / std::tan((h + 10.3 / (h + 5.11)) * kDegToRad);
    return alt + arcmin * factor / 60.0 / 180.0 * M_PI;
}

// The usual closed-form estimate of observed to true; only a start value.
double observedToTrueEstimate(double alt, double factor)
{
    const double h = alt * kRadToDeg;
    const double arcmin = 1.0 / std::tan((h + 7.31 / (h + 4.4)) * kDegToRad);
    return alt - arcmin * factor / 60.0 / 180.0 * M_PI;
}

}  // namespace

double GMSTRad(double jd)
{
    const double h = std::fmod((jd - kJ2000) * 24.06570982441908 + 18.697374558, 24.0);
    return (h + h) * M_PI / 24.0;
}

double LMSTRad(double jd, double longitudeRad)
{
    return NormalizedRad0_2PI(GMSTRad(jd) - longitudeRad);
}

double RARadToHARad(double ra, double jd, double longitudeRad)
{
    return NormalizedRadPI_PI(NormalizedRad0_2PI(LMSTRad(jd, longitudeRad) - ra));
}

double HARadToRARad(double ha, double jd, double longitudeRad)
{
    return NormalizedRad0_2PI(LMSTRad(jd, longitudeRad) - ha);
}

U_ASTRO_COORD RToH(const U_ASTRO_COORD& raDec, double jd, double longitudeRad)
{
    return {RARadToHARad(raDec.coord1, jd, longitudeRad), raDec.coord2};
}

U_ASTRO_COORD HToR(const U_ASTRO_COORD& haDec, double jd, double longitudeRad)
{
    return {HARadToRARad(haDec.coord1, jd, longitudeRad), haDec.coord2};
}

U_ASTRO_COORD CalcJ2000ToJNow(U_ASTRO_COORD raDec, double raRate, double decRate, double jd)
{
    return foldOverPole(precessLinear(raDec, raRate, decRate, yearsSinceJ2000(jd)));
}

U_ASTRO_COORD CalcJNowToJ2000(U_ASTRO_COORD raDec, double raRate, double decRate, double jd)
{
    const double y = yearsSinceJ2000(jd);
    // The rates taken at the position of date give a start within a small
    // fraction of the yearly motion; Newton's method on the forward step then
    // finds the J2000 position that precesses exactly onto raDec. The search
    // runs on the unfolded step, which is smooth across a pole; only the
    // answer is folded back.
    const PrecessionRate r0 = precessionRate(raDec, raRate, decRate);
    U_ASTRO_COORD p {raDec.coord1 - r0.ra * y, raDec.coord2 - r0.dec * y};
    if (y == 0.0 || !std::isfinite(p.coord1) || !std::isfinite(p.coord2))
        return foldOverPole(p);

    auto residual = [&](const U_ASTRO_COORD& q) {
        const U_ASTRO_COORD f = precessLinear(q, raRate, decRate, y);
        return U_ASTRO_COORD {f.coord1 - raDec.coord1, f.coord2 - raDec.coord2};
    };
    auto size = [](const U_ASTRO_COORD& d) { return std::max(std::fabs(d.coord1), std::fabs(d.coord2)); };

    U_ASTRO_COORD best = p;
    U_ASTRO_COORD res = residual(p);
    double bestSize = size(res);
    for (int i = 0; i < 8 && bestSize > 1e-15; ++i) {
        const double s = std::sin(p.coord1), c = std::cos(p.coord1);
        const double t = std::tan(p.coord2), cd = std::cos(p.coord2);
        // Jacobian of the forward step: identity + y * d(rate)/d(position).
        const double a11 = 1.0 + y * 1.336 * c * t * kTimeSecToRad;
        const double a12 = y * 1.336 * s / (cd * cd) * kTimeSecToRad;
        const double a21 = -y * 20.04 * s * kArcsecToRad;
        const double a22 = 1.0;
        const double det = a11 * a22 - a12 * a21;
        if (!std::isfinite(det) || std::fabs(det) < 1e-12)
            break;
        const double d1 = (a22 * res.coord1 - a12 * res.coord2) / det;
        const double d2 = (a11 * res.coord2 - a21 * res.coord1) / det;
        p = {p.coord1 - d1, p.coord2 - d2};
        res = residual(p);
        const double sz = size(res);
        if (!(sz < bestSize))
            break;
        best = p;
        bestSize = sz;
    }
    return foldOverPole(best);
}

U_ASTRO_COORD AzAlt_TrueToObserved(U_ASTRO_COORD azAlt, double altitudeMeter, double temperatureCelsius)
{
    return {azAlt.coord1, trueToObservedAlt(azAlt.coord2, pressureFactor(altitudeMeter, temperatureCelsius))};
}

U_ASTRO_COORD AzAlt_ObservedToTrue(U_ASTRO_COORD azAlt, double altitudeMeter, double temperatureCelsius)
{
    const double factor = pressureFactor(altitudeMeter, temperatureCelsius);
    const double target = azAlt.coord2;
    const double estimate = observedToTrueEstimate(target, factor);
    if (!std::isfinite(target) || !std::isfinite(factor))
        return {azAlt.coord1, estimate};

    // Solve trueToObservedAlt(h) = target. The refraction term lies between
    // -0.01 and 45 arcminutes (times the factor), so the true altitude is
    // bracketed; safeguarded Newton steps (bisection when a step leaves the
    // bracket) converge in a few iterations.
    const double spread = (std::fabs(factor) + 1.0) * kDegToRad;
    double lo = target - spread, hi = target + 0.2 * spread;
    auto g = [&](double h) { return trueToObservedAlt(h, factor) - target; };
    double glo = g(lo), ghi = g(hi);
    if (!(glo <= 0.0 && ghi >= 0.0))
        return {azAlt.coord1, estimate};

    double h = std::isfinite(estimate) && estimate > lo && estimate < hi ? estimate : 0.5 * (lo + hi);
    for (int i = 0; i < 100; ++i) {
        const double gh = g(h);
        if (gh == 0.0)
            break;
        if (gh < 0.0)
            lo = h;
        else
            hi = h;
        if (hi - lo < 1e-15)
            break;
        const double step = 1e-8;
        const double slope = (g(h + step) - g(h - step)) / (2.0 * step);
        double next = h - gh / slope;
        if (!(next > lo && next < hi))
            next = 0.5 * (lo + hi);
        if (std::fabs(next - h) < 1e-16)
            break;
        h = next;
    }
    return {azAlt.coord1, h};
}

U_ASTRO_COORD haDecToAzAlt(U_ASTRO_COORD haDec, double latitudeRad)
{
    const double dec = haDec.coord2;
    return haDecToAzAlt(haDec.coord1, std::sin(dec), std::cos(dec), std::tan(dec),
                        {std::sin(latitudeRad), std::cos(latitudeRad)});
}

double haDecToAlt(U_ASTRO_COORD haDec, double latitudeRad)
{
    const double dec = haDec.coord2;
    return safeAsin(std::sin(latitudeRad) * std::sin(dec)
                    + std::cos(latitudeRad) * std::cos(dec) * std::cos(haDec.coord1));
}

U_ASTRO_COORD haDecToAzAlt(double ha, double sinDec, double cosDec, double tanDec, const LatitudeTrig& latitude)
{
    const double sinHa = std::sin(ha);
    const double cosHa = std::cos(ha);
    const double x = cosHa * latitude.sinLatitude - tanDec * latitude.cosLatitude;
    const double az = (x == 0.0 && sinHa == 0.0) ? 0.0 : NormalizedRadPI_PI(std::atan2(sinHa, x) + M_PI);
    // As haDecToAlt writes it.
    const double alt = safeAsin(latitude.sinLatitude * sinDec + latitude.cosLatitude * cosDec * cosHa);
    return {az, alt};
}

U_ASTRO_COORD azAltToHADec(U_ASTRO_COORD azAlt, double latitudeRad)
{
    const double a = NormalizedRad0_2PI(azAlt.coord1 + M_PI);  // from the south
    const double h = azAlt.coord2;
    const double dec = safeAsin(std::sin(h) * std::sin(latitudeRad)
                                - std::cos(h) * std::cos(latitudeRad) * std::cos(a));
    const double ha = NormalizedRadPI_PI(
        std::atan2(std::sin(a), std::cos(a) * std::sin(latitudeRad) + std::tan(h) * std::cos(latitudeRad)));
    return {ha, dec};
}

double PolarisJNowRaRad(double jd)
{
    return 0.6625124396466141 + 0.004877194097365428 * yearsSinceJ2000(jd);
}

double CalcPolarisPolarScopeClockRad(double jd, double longitudeRad)
{
    return PolarisJNowRaRad(jd) - LMSTRad(jd, longitudeRad) + M_PI;
}

std::array<U_ASTRO_COORD, 4> CalcOctansPolarScopeInfo(double jd, double longitudeRad)
{
    struct Star {
        double ra0, raPerYear, dec0, decPerYear;
    };
    static const Star stars[4] = {
        {6.143820766407838, 0.0005305432063972369, -1.5268513602980849, 9.621467638930052e-05},
        {5.958241361484325, 0.001727517378990302, -1.5501742920552213, 9.207231985737539e-05},
        {5.536155298505147, 0.0038475990362512873, -1.5525823616092924, 7.128482397190385e-05},
        {4.951433638060963, 0.002481889434340183, -1.529021386334731, 2.30042256116739e-05},
    };
    const double y = yearsSinceJ2000(jd);
    const double lmst = LMSTRad(jd, longitudeRad);
    std::array<U_ASTRO_COORD, 4> out;
    for (int i = 0; i < 4; ++i) {
        const double ra = stars[i].ra0 + stars[i].raPerYear * y;
        const double dec = stars[i].dec0 + stars[i].decPerYear * y;
        out[i] = {lmst - ra + M_PI, dec + M_PI / 2.0};
    }
    return out;
}

namespace {

// One step towards the higher kind `to` from the slot just below it.
U_ASTRO_COORD forwardStep(const U_ASTRO_COORD& c, int to, const Nullable<double>& jd, const CLocation& loc,
                          double raRate, double decRate)
{
    switch (to) {
    case RDJNow:
        return CalcJ2000ToJNow(c, raRate, decRate, jd.value());
    case HD:
        return RToH(c, jd.value(), loc.longitudeRad);
    case AzAlt:
        return haDecToAzAlt(c, loc.latitudeRad);
    case AzAltObsv:
        return AzAlt_TrueToObserved(c, loc.altitudeMeter, loc.temperatureCelsius);
    default:  // HDObsv
        return azAltToHADec(c, loc.latitudeRad);
    }
}

// One step towards the lower kind `to` from the slot just above it.
U_ASTRO_COORD backwardStep(const U_ASTRO_COORD& c, int to, const Nullable<double>& jd, const CLocation& loc,
                           double raRate, double decRate)
{
    switch (to) {
    case AzAltObsv:
        return haDecToAzAlt(c, loc.latitudeRad);
    case AzAlt:
        return AzAlt_ObservedToTrue(c, loc.altitudeMeter, loc.temperatureCelsius);
    case HD:
        return azAltToHADec(c, loc.latitudeRad);
    case RDJNow:
        return HToR(c, jd.value(), loc.longitudeRad);
    default:  // RDJ2000
        return CalcJNowToJ2000(c, raRate, decRate, jd.value());
    }
}

}  // namespace

std::vector<U_ASTRO_COORD> RDJNowToAzAlt(const PreparedRaDec& positions, const std::vector<std::size_t>& which,
                                         double jd, const CLocation& location)
{
    clearVectorUpperState();
    // The steps of the chain (RDJNow -> HD -> AzAlt) with what depends on
    // the moment and the place alone taken out of the loop.
    const double lmst = LMSTRad(jd, location.longitudeRad);
    const LatitudeTrig latitude {std::sin(location.latitudeRad), std::cos(location.latitudeRad)};
    std::vector<U_ASTRO_COORD> out;
    out.reserve(which.size());
    for (std::size_t i : which) {
        const double ha = NormalizedRadPI_PI(NormalizedRad0_2PI(lmst - positions.raDec(i).coord1));
        out.push_back(haDecToAzAlt(ha, positions.sinDec(i), positions.cosDec(i), positions.tanDec(i), latitude));
    }
    return out;
}

AstroCoords CalcCoords_FB(AstroCoord source, CoordType target, Nullable<double> jd, const CLocation& location,
                          double raRate, double decRate)
{
    clearVectorUpperState();
    AstroCoords result;
    const int src = static_cast<int>(source.type);
    const int tgt = static_cast<int>(target);
    const Nullable<AstroCoord> none;
    auto slot = [&](int k) -> const Nullable<AstroCoord>& {
        return (k < 0 || k >= AstroCoords::kKinds) ? none : result.get(static_cast<CoordType>(k));
    };

    if (src < tgt) {
        const int last = std::min(tgt, AstroCoords::kKinds - 1);
        for (int k = RDJ2000; k <= last; ++k) {
            if (k == src) {
                result.get(static_cast<CoordType>(k)) = source;
            } else if (k > src) {
                const U_ASTRO_COORD c = forwardStep(slot(k - 1).value().coord, k, jd, location, raRate, decRate);
                result.get(static_cast<CoordType>(k)) = AstroCoord {c, static_cast<CoordType>(k)};
            }
        }
    } else {
        const int last = std::max(tgt, 0);
        for (int k = HDObsv; k >= last; --k) {
            if (k == src) {
                result.get(static_cast<CoordType>(k)) = source;
            } else if (k < src) {
                const U_ASTRO_COORD c = backwardStep(slot(k + 1).value().coord, k, jd, location, raRate, decRate);
                result.get(static_cast<CoordType>(k)) = AstroCoord {c, static_cast<CoordType>(k)};
            }
        }
    }
    return result;
}

}  // namespace Telk
