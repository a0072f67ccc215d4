/*
 * Applies small corrections and frame rotations that take VSOP-based positions toward the FK5
 * system. The two correction functions share lDash, a longitude shifted by a polynomial in Julian
 * centuries from JD 2451545, and return degrees converted from arcsecond terms. The three
 * conversions apply fixed matrices, or a matrix built from precession angles, to rectangular
 * coordinates.
 */
#include "astro/algorithms/CAAFK5.h"

#include <cmath>

#include "astro/algorithms/CAACoordinateTransformation.h"

namespace Telk {

namespace {

using CT = CAACoordinateTransformation;

double lDash(double Longitude, double JD)
{
    // At JD 2451545, T = 0 and L' is just the longitude in radians.
    const double T = (JD - 2451545.0) / 36525;
    return CT::DegreesToRadians(Longitude - 1.397 * T - 0.00031 * T * T);
}

double arcsecToRadians(double arcsec) { return CT::DegreesToRadians(CT::DMSToDegrees(0, 0, arcsec)); }

}  // namespace

double CAAFK5::CorrectionInLongitude(double Longitude, double Latitude, double JD)
{
    const double Ldash = lDash(Longitude, JD);
    // At latitude 0 the tangent term vanishes, leaving a constant -0.09033 arcsecond, about
    // -0.0000251 degree.
    const double value = -0.09033 + 0.03916 * (std::cos(Ldash) + std::sin(Ldash)) * std::tan(CT::DegreesToRadians(Latitude));
    return CT::DMSToDegrees(0, 0, value);
}

double CAAFK5::CorrectionInLatitude(double Longitude, double JD)
{
    const double Ldash = lDash(Longitude, JD);
    return CT::DMSToDegrees(0, 0, 0.03916 * (std::cos(Ldash) - std::sin(Ldash)));
}

CAA3DCoordinate CAAFK5::ConvertVSOPToFK5J2000(const CAA3DCoordinate& value)
{
    CAA3DCoordinate result;
    // A fixed linear map that does not depend on the date; the B1950 variant below uses a second
    // fixed matrix.
    result.X = value.X + 0.000000440360 * value.Y - 0.000000190919 * value.Z;
    result.Y = -0.000000479966 * value.X + 0.917482137087 * value.Y - 0.397776982902 * value.Z;
    result.Z = 0.397776982902 * value.Y + 0.917482137087 * value.Z;
    return result;
}

CAA3DCoordinate CAAFK5::ConvertVSOPToFK5B1950(const CAA3DCoordinate& value)
{
    CAA3DCoordinate result;
    result.X = 0.999925702634 * value.X + 0.012189716217 * value.Y + 0.000011134016 * value.Z;
    result.Y = -0.011179418036 * value.X + 0.917413998946 * value.Y - 0.397777041885 * value.Z;
    result.Z = -0.004859003787 * value.X + 0.397747363646 * value.Y + 0.917482111428 * value.Z;
    return result;
}

CAA3DCoordinate CAAFK5::ConvertVSOPToFK5AnyEquinox(const CAA3DCoordinate& value, double JDEquinox)
{
    const double t = (JDEquinox - 2451545.0) / 36525;
    const double t2 = t * t;
    const double t3 = t2 * t;
    // Three angles in arcseconds, each a cubic in t centuries from JD 2451545, converted to
    // radians. At JDEquinox = 2451545 all three are 0, the matrix is the identity, and the input
    // comes back unchanged.
    const double sigma = arcsecToRadians(2306.2181 * t + 0.30188 * t2 + 0.017998 * t3);
    const double zeta = arcsecToRadians(2306.2181 * t + 1.09468 * t2 + 0.018203 * t3);
    const double phi = arcsecToRadians(2004.3109 * t - 0.42665 * t2 - 0.041833 * t3);

    const double cs = std::cos(sigma), ss = std::sin(sigma);
    const double cz = std::cos(zeta), sz = std::sin(zeta);
    const double cp = std::cos(phi), sp = std::sin(phi);

    CAA3DCoordinate result;
    result.X = (cs * cz * cp - ss * sz) * value.X + (-cs * sz - ss * cz * cp) * value.Y - cz * sp * value.Z;
    result.Y = (ss * cz + cs * sz * cp) * value.X + (cs * cz - ss * sz * cp) * value.Y - sz * sp * value.Z;
    result.Z = cs * sp * value.X - ss * sp * value.Y + cp * value.Z;
    return result;
}

}  // namespace Telk
