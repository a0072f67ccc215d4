#pragma once

// The emulated mount's known error, written independently of the pointing
// model: an equatorial mount in the northern hemisphere whose encoders are
// off by index offsets on both axes and whose tube has a cone error. A test
// plays the user and puts the axes where such a mount stands when the star
// is in the centre of the eyepiece.
#include <cmath>

#include "core/math/U_ASTRO_COORD.h"

namespace aligntest {

constexpr double kPi = 3.14159265358979323846;

struct MountError {
    double indexAxis1 = 0.0;  // radians
    double indexAxis2 = 0.0;
    double cone = 0.0;  // the tube's tilt from square to the second axis
    // The polar axis turned up from the celestial pole (towards the zenith)
    // and to the east of it, at the site's latitude.
    double polarElevation = 0.0;
    double polarAzimuth = 0.0;
    double latitude = 0.0;
};

// The hour angle and declination a direction has in the frame of a polar
// axis set up with `error`: where a perfect mount on that axis would read it.
inline Telk::U_ASTRO_COORD onPolarAxis(const Telk::U_ASTRO_COORD& hd, const MountError& error)
{
    // x to the meridian on the equator, y to hour angle 6h, z to the pole.
    double v[3] = {std::cos(hd.coord2) * std::cos(hd.coord1), std::cos(hd.coord2) * std::sin(hd.coord1),
                   std::sin(hd.coord2)};
    const auto turn = [&v](const double axis[3], double angle) {
        // Rodrigues: the frame turns by angle about axis, so the direction
        // turns the other way within it.
        const double c = std::cos(-angle), s = std::sin(-angle);
        const double d = axis[0] * v[0] + axis[1] * v[1] + axis[2] * v[2];
        const double x[3] = {axis[1] * v[2] - axis[2] * v[1], axis[2] * v[0] - axis[0] * v[2],
                             axis[0] * v[1] - axis[1] * v[0]};
        for (int i = 0; i < 3; ++i)
            v[i] = v[i] * c + x[i] * s + axis[i] * d * (1 - c);
    };
    // Up: about the east-west line, the pole towards the zenith.
    const double eastWest[3] = {0.0, 1.0, 0.0};
    turn(eastWest, error.polarElevation);
    // East: about the zenith.
    const double zenith[3] = {std::cos(error.latitude), 0.0, std::sin(error.latitude)};
    turn(zenith, error.polarAzimuth);
    return {std::atan2(v[1], v[0]), std::asin(std::fmax(-1.0, std::fmin(1.0, v[2])))};
}

// The axis positions at which a mount with `error` points at the observed
// hour angle and declination `hdObsv`, on the pier side nearest to `near`
// (the axes as the mount stands now: the user centres the star without
// turning the mount over).
//
// A perfect equatorial mount reads axis 1 = hour angle, axis 2 =
// declination (on its own polar axis), or, turned over the pier, hour angle
// + 180 degrees and 180 degrees - declination. The encoders read the index offsets more; the
// cone error is made up on axis 1 by cone / cos(axis 2), which changes sign
// with the pier side.
inline Telk::U_ASTRO_COORD errorAxes(const Telk::U_ASTRO_COORD& hdObsv, const MountError& error,
                                     const Telk::U_ASTRO_COORD& near)
{
    const Telk::U_ASTRO_COORD m = onPolarAxis(hdObsv, error);
    const Telk::U_ASTRO_COORD sides[2] = {{m.coord1, m.coord2}, {m.coord1 + kPi, kPi - m.coord2}};
    Telk::U_ASTRO_COORD best{};
    double bestDistance = 1e9;
    for (const Telk::U_ASTRO_COORD& ideal : sides) {
        Telk::U_ASTRO_COORD a{ideal.coord1 + error.indexAxis1 + error.cone / std::cos(ideal.coord2),
                              ideal.coord2 + error.indexAxis2};
        // Axis 1 as close to where it stands as the turns allow.
        a.coord1 = near.coord1 + std::remainder(a.coord1 - near.coord1, 2 * kPi);
        const double d = std::fabs(a.coord2 - near.coord2);
        if (d < bestDistance) {
            bestDistance = d;
            best = a;
        }
    }
    return best;
}

// How far apart on the sky two axis positions point (radians).
inline double pointingSeparation(const Telk::U_ASTRO_COORD& a, const Telk::U_ASTRO_COORD& b)
{
    const double ax = std::cos(a.coord2) * std::cos(a.coord1), ay = std::cos(a.coord2) * std::sin(a.coord1),
                 az = std::sin(a.coord2);
    const double bx = std::cos(b.coord2) * std::cos(b.coord1), by = std::cos(b.coord2) * std::sin(b.coord1),
                 bz = std::sin(b.coord2);
    const double chord = std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by) + (az - bz) * (az - bz));
    return 2 * std::asin(std::fmin(1.0, chord / 2));
}

}  // namespace aligntest
