#pragma once

#include <cstddef>
#include <vector>

#include "core/values/Nullable.h"
#include "mount/tasks/TrackingRate.h"

namespace Telk {

// Tells from readings of an equatorial first axis's position over time
// which tracking rate it turns at, if any: the controller says only that an
// axis runs at a speed, never which.
//
// The speed is the least-squares slope of the readings. A reading is timed
// halfway between its request and its reply; one whose exchange took much
// longer than the quickest (a resend, a thread held up) says little of when
// the count was read and is left out. The sidereal and solar rates lie
// 0.27 % apart, less than a two-second look at a count of a few million
// steps a turn can tell: the answer is settled only once it would be the
// same anywhere within three standard errors of the speed, and the caller
// reads on until then.
class TrackingRateFinder {
public:
    // How far (a share of the rate) the speed may lie from a rate and still
    // be taken as it: the controller runs the period nearest to the speed it
    // was asked for, and the user may have fine-tuned the speed.
    static constexpr double kTolerance = 0.015;

    // hemisphereSign: +1 north of the equator, -1 south (where the axis
    // follows the sky the other way round). resolutionRad: one step of the
    // axis's count, the least a reading can be off by (0 when unknown).
    TrackingRateFinder(int hemisphereSign, double resolutionRad);

    // A reading: the steady-clock seconds of its request and of its reply,
    // and the position read (radians).
    void add(double requestedS, double answeredS, double positionRad);

    struct Speed {
        double rps = 0;            // radians per second, signed
        double standardError = 0;  // of rps
        std::size_t readings = 0;  // the readings it rests on
    };
    // Empty below three usable readings.
    Nullable<Speed> speed() const;

    // The rate the readings so far give: the nearest within the tolerance;
    // empty when none is, or the speed is not known yet.
    Nullable<TrackingRate> rate() const;
    // Whether more readings would not change rate().
    bool settled() const;

    // The speed the first axis turns at for the rate in this hemisphere,
    // signed as the tracking task drives it.
    double axisRps(TrackingRate rate) const;
    // The rate of a signed speed in a hemisphere, as rate() decides it.
    static Nullable<TrackingRate> rateAt(double rps, int hemisphereSign);

private:
    struct Reading {
        double requestedS;
        double answeredS;
        double positionRad;
    };
    const int sign_;
    const double resolutionRad_;
    std::vector<Reading> readings_;
};

}  // namespace Telk
