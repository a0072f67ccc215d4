/*
 * Evaluates the WMM2010 spherical-harmonic model of the Earth's magnetic field up to degree 12 at
 * one geodetic place and time. The constructor clamps the latitude and converts the place to
 * geocentric latitude, longitude and radius. It then builds the Legendre functions and the powers
 * of radius and longitude, and sums the field in geocentric axes using coefficients advanced
 * linearly from the 2010 epoch. Finally it rotates the result into geodetic axes in mX, mY and mZ.
 * The Schmidt factors and the epoch are computed once per process.
 */
#include "core/math/GeomagneticField.h"

#include <cmath>
#include <ctime>

#include "core/Wmm2010Coefficients.h"

namespace Telk {

namespace {

const float kEarthReferenceRadiusKm = 6371.2f;
// WGS-84 semi-axes, squared in single precision as the model's reference
// software does: a^2 = 40680636, b^2 = 40408300 km^2.
const float kSemiMajorAxisKm = 6378.137f;
const float kSemiMinorAxisKm = 6356.7523142f;
// Latitude is clamped just short of the poles so that cosLatitude, which divides the east sum,
// stays nonzero.
const float kLatitudeLimitDeg = 89.99999f;
const long long kModelYearMs = 31536000000LL;  // 365 days
const int kDegree = 13;                         // n = 0..12

float squared(float v) { return v * v; }

// Schmidt quasi-normalisation factors for n, m = 0..13; constant, so
// computed once (and safely, whichever thread builds the first field).
struct SchmidtFactors {
    float s[14][14] = {};
    SchmidtFactors()
    {
        s[0][0] = 1.0f;
        for (int n = 1; n < 14; ++n) {
            // For example, s[1][0] = 1 and s[2][0] = 1.5, while s[1][1] = 1 (w = 2 for m = 1) and
            // s[2][1] = 1.5 * sqrt(4/3), about 1.732.
            s[n][0] = s[n - 1][0] * static_cast<float>(2 * n - 1) / static_cast<float>(n);
            for (int m = 1; m <= n; ++m) {
                const int w = m == 1 ? 2 : 1;
                s[n][m] = s[n][m - 1]
                    * std::sqrt(static_cast<float>((n - m + 1) * w) / static_cast<float>(n + m));
            }
        }
    }
};

const SchmidtFactors& schmidtFactors()
{
    static const SchmidtFactors factors;
    return factors;
}

// The model epoch: 1 January 2010, 00:00 local time, daylight-saving time
// off, in Unix milliseconds.
long long modelEpochMs()
{
    static const long long epoch = [] {
        std::tm tm = {};
        tm.tm_year = 2010 - 1900;
        tm.tm_mon = 0;
        tm.tm_mday = 1;
        tm.tm_isdst = 0;
        return static_cast<long long>(std::mktime(&tm)) * 1000;
    }();
    return epoch;
}

}  // namespace

GeomagneticField::GeomagneticField(float gdLatitudeDeg, float gdLongitudeDeg, float altitudeMeters,
                                   long long timeMillis)
{
    const SchmidtFactors& schmidt = schmidtFactors();
    const long long epoch = modelEpochMs();

    if (gdLatitudeDeg > kLatitudeLimitDeg)
        gdLatitudeDeg = kLatitudeLimitDeg;
    else if (gdLatitudeDeg < -kLatitudeLimitDeg)
        gdLatitudeDeg = -kLatitudeLimitDeg;
    // Fills mGcLatitudeRad, mGcLongitudeRad and mGcRadiusKm, which every step below reads.
    computeGeocentricCoordinates(gdLatitudeDeg, gdLongitudeDeg, altitudeMeters);

    // Associated Legendre functions of the colatitude and their derivatives.
    const float theta = static_cast<float>(M_PI / 2) - mGcLatitudeRad;
    const float cosTheta = std::cos(theta);
    const float sinTheta = std::sin(theta);
    float P[kDegree][kDegree] = {};
    float dP[kDegree][kDegree] = {};
    P[0][0] = 1.0f;
    dP[0][0] = 0.0f;
    for (int n = 1; n < kDegree; ++n) {
        for (int m = 0; m <= n; ++m) {
            if (m == n) {
                // Each diagonal term comes from the one before it, so P[1][1] = sinTheta and
                // dP[1][1] = cosTheta.
                P[n][m] = sinTheta * P[n - 1][m - 1];
                dP[n][m] = cosTheta * P[n - 1][m - 1] + sinTheta * dP[n - 1][m - 1];
            } else if (n == 1 || m == n - 1) {
                // For n = 1 or m = n - 1 there is no P[n-2][m] term, so for example P[1][0] =
                // cosTheta.
                P[n][m] = cosTheta * P[n - 1][m];
                dP[n][m] = -sinTheta * P[n - 1][m] + cosTheta * dP[n - 1][m];
            } else {
                // Other terms use the two earlier degrees: for n = 2 and m = 0, k = 1/3, giving
                // P[2][0] = cos^2 theta - 1/3. These values are unnormalised, and the Schmidt
                // factors are applied term by term in the sum below.
                const float k = static_cast<float>((n - 1) * (n - 1) - m * m)
                    / static_cast<float>((2 * n - 1) * (2 * n - 3));
                P[n][m] = cosTheta * P[n - 1][m] - k * P[n - 2][m];
                dP[n][m] = -sinTheta * P[n - 1][m] + cosTheta * dP[n - 1][m] - k * dP[n - 2][m];
            }
        }
    }

    // Powers of the relative radius and multiples of the longitude.
    float relativeRadiusPower[kDegree + 2];
    relativeRadiusPower[0] = 1.0f;
    // This is the reference radius over the geocentric radius; the term of degree n uses its power
    // n + 2.
    relativeRadiusPower[1] = kEarthReferenceRadiusKm / mGcRadiusKm;
    for (int i = 2; i < kDegree + 2; ++i)
        relativeRadiusPower[i] = relativeRadiusPower[i - 1] * relativeRadiusPower[1];
    float sinMLon[kDegree];
    float cosMLon[kDegree];
    sinMLon[0] = 0.0f;
    cosMLon[0] = 1.0f;
    sinMLon[1] = std::sin(mGcLongitudeRad);
    cosMLon[1] = std::cos(mGcLongitudeRad);
    for (int m = 2; m < kDegree; ++m) {
        // Angle-addition formulas give the sine and cosine of m times the longitude from those of
        // the longitude alone.
        sinMLon[m] = sinMLon[m - 1] * cosMLon[1] + cosMLon[m - 1] * sinMLon[1];
        cosMLon[m] = cosMLon[m - 1] * cosMLon[1] - sinMLon[m - 1] * sinMLon[1];
    }

    const float cosLatitude = std::cos(mGcLatitudeRad);
    // These are fractional years since the epoch, so 365 days after it gives 1.0, and each
    // coefficient then moves by one year of its rate.
    const float yearsSinceEpoch = static_cast<float>(static_cast<double>(timeMillis - epoch) / static_cast<double>(kModelYearMs));

    float gcX = 0.0f;
    float gcY = 0.0f;
    float gcZ = 0.0f;
    for (int n = 1; n < kDegree; ++n) {
        for (int m = 0; m <= n; ++m) {
            const float g = Wmm2010::G[n][m] + yearsSinceEpoch * Wmm2010::GDot[n][m];
            const float h = Wmm2010::H[n][m] + yearsSinceEpoch * Wmm2010::HDot[n][m];
            const float radius = relativeRadiusPower[n + 2];
            gcX += radius * (g * cosMLon[m] + h * sinMLon[m]) * dP[n][m] * schmidt.s[n][m];
            // The east term divides by cosLatitude and is zero for m = 0.
            gcY += radius * static_cast<float>(m) * (g * sinMLon[m] - h * cosMLon[m]) * P[n][m] * schmidt.s[n][m]
                / cosLatitude;
            gcZ -= static_cast<float>(n + 1) * radius * (g * cosMLon[m] + h * sinMLon[m]) * P[n][m] * schmidt.s[n][m];
        }
    }

    // From geocentric to geodetic axes.
    const double latDiffRad = static_cast<double>(gdLatitudeDeg) * M_PI / 180.0 - static_cast<double>(mGcLatitudeRad);
    // Rotating by the difference between geodetic and geocentric latitude turns the north and down
    // components into the geodetic frame, while east is unchanged.
    const float cosDiff = static_cast<float>(std::cos(latDiffRad));
    const float sinDiff = static_cast<float>(std::sin(latDiffRad));
    mX = gcX * cosDiff + gcZ * sinDiff;
    mY = gcY;
    mZ = -gcX * sinDiff + gcZ * cosDiff;
}

float GeomagneticField::getDeclination() const
{
    // Returns the angle of the horizontal field, atan2(mY, mX), in degrees from -180 to 180.
    return static_cast<float>(std::atan2(mY, mX) * 180.0f / static_cast<float>(M_PI));
}

void GeomagneticField::computeGeocentricCoordinates(float gdLatitudeDeg, float gdLongitudeDeg, float altitudeMeters)
{
    const float a2 = squared(kSemiMajorAxisKm);
    const float b2 = squared(kSemiMinorAxisKm);
    const float a4 = squared(a2);
    const float b4 = squared(b2);

    // Altitude is converted to kilometres to match the semi-axes.
    const float altitudeKm = altitudeMeters / 1000.0f;
    const float gdLatRad = static_cast<float>(gdLatitudeDeg * M_PI / 180.0);
    const float clat = std::cos(gdLatRad);
    const float slat = std::sin(gdLatRad);
    const float tlat = std::tan(gdLatRad);
    const float latRad = std::sqrt(a2 * clat * clat + b2 * slat * slat);

    // At zero altitude this is atan(tan(lat) * b^2 / a^2), slightly nearer the equator than the
    // geodetic latitude.
    mGcLatitudeRad = std::atan(tlat * (latRad * altitudeKm + b2) / (latRad * altitudeKm + a2));
    mGcLongitudeRad = static_cast<float>(gdLongitudeDeg * M_PI / 180.0);
    const float radSq = altitudeKm * altitudeKm + 2 * altitudeKm * latRad
        + (a4 * clat * clat + b4 * slat * slat) / (latRad * latRad);
    // At zero altitude on the equator the radius comes to a, 6378.137 km.
    mGcRadiusKm = std::sqrt(radSq);
}

}  // namespace Telk
