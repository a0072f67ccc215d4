/*
 * Turns one comet's orbital elements into a sky object for a moment and an observer. The orbit is
 * solved as an ellipse or as a near-parabola, and placeOf reduces either solver's result to a
 * geocentric J2000 place plus the distances from Earth and Sun. That place is precessed to the
 * date and shifted by parallax to the observer. The results are then stored in radians, along with
 * the magnitude and the fixed-format texts.
 */
#include "astro/comets/CalcCometDetail.h"

#include <cmath>
#include <fmt/format.h>

#include "astro/algorithms/CAACoordinateTransformation.h"
#include "astro/algorithms/CAAElliptical.h"
#include "astro/algorithms/CAANearParabolic.h"
#include "astro/algorithms/CAAParallax.h"
#include "astro/algorithms/CAAPrecession.h"
#include "core/math/VectorUpperState.h"

namespace Telk {

namespace {

using CT = CAACoordinateTransformation;

const double kJ2000 = 2451545.0;

struct Place {
    double ra = 0;    // hours
    double dec = 0;   // degrees
    double delta = 0; // AU
    double r = 0;     // AU
};

template <typename Details>
Place placeOf(const Details& d)
{
    Place p;
    p.ra = d.AstrometricGeocentricRA;
    p.dec = d.AstrometricGeocentricDeclination;
    p.delta = d.AstrometricGeocentricDistance;
    const CAA3DCoordinate& h = d.HeliocentricRectangularEcliptical;
    // The heliocentric distance is the length of the heliocentric ecliptic vector; the magnitude
    // law needs it.
    p.r = std::sqrt(h.X * h.X + h.Y * h.Y + h.Z * h.Z);
    return p;
}

}  // namespace

AstroObj calcCometDetail(double jd, const CometOrbitalElements& elements, double longitude, double latitude,
                         double altitude)
{
    clearVectorUpperState();
    Place place;
    if (elements.e < 0.98) {
        CAAEllipticalObjectElements el;
        // The semi-major axis comes from q = a(1 - e): q = 1 AU and e = 0.5 give a = 2 AU. With e
        // below 0.98 the divisor stays at least 0.02, so a stays at most 50 q.
        el.a = elements.q / (1 - elements.e);
        el.e = elements.e;
        el.i = elements.i;
        el.w = elements.w;
        el.omega = elements.omega;
        // The elements are referred to the J2000 equinox, so the solver's place is astrometric
        // J2000.
        el.JDEquinox = kJ2000;
        el.T = elements.T;
        place = placeOf(CAAElliptical::Calculate(jd, el, false));
    } else {
        CAANearParabolicObjectElements el;
        el.q = elements.q;
        el.i = elements.i;
        el.w = elements.w;
        el.omega = elements.omega;
        el.JDEquinox = kJ2000;
        el.T = elements.T;
        el.e = elements.e;
        place = placeOf(CAANearParabolic::Calculate(jd, el, false));
    }

    // Right ascension goes in hours and declination in degrees, precessed from J2000 to the date
    // jd.
    const CAA2DCoordinate ofDate = CAAPrecession::PrecessEquatorial(place.ra, place.dec, kJ2000, jd);
    // The solver takes the observer in degrees, with longitude positive west, so the radian inputs
    // are converted here.
    const CAA2DCoordinate topo = CAAParallax::Equatorial2Topocentric(
        ofDate.X, ofDate.Y, place.delta, CT::RadiansToDegrees(longitude), CT::RadiansToDegrees(latitude), altitude, jd);

    AstroObj obj;
    // Hours are times 15 to give degrees, then converted to radians: 6 h gives 90 degrees, which
    // is pi/2.
    obj.rdjNow.coord1 = CT::DegreesToRadians(topo.X * 15);
    obj.rdjNow.coord2 = CT::DegreesToRadians(topo.Y);
    // The slope passes as 2.5 K, so K = 4 gives a factor of 10 on log10 r.
    obj.vmag = static_cast<float>(CAAElliptical::CometMagnitude(elements.H, place.delta, 2.5 * elements.K, place.r));
    obj.name = elements.name;
    obj.rdj2000.coord1 = CT::DegreesToRadians(place.ra * 15);
    obj.rdj2000.coord2 = CT::DegreesToRadians(place.dec);
    // Locale-independent, as the C locale's "%.4f" and "%f" write them.
    obj.setValueLoc(AstroObjKey::Distance, fmt::format("{:.4f}", place.delta));
    obj.setValueLoc(AstroObjKey::PerihelionDistance, fmt::format("{:f}", elements.q));
    obj.setValueLoc(AstroObjKey::Eccentricity, fmt::format("{:f}", elements.e));
    return obj;
}

}  // namespace Telk
