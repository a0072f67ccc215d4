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
// A reading is known only to have been taken somewhere within its exchange,
// between the request and the reply. Over a busy Wi-Fi link exchanges take
// anything from nothing to a few hundred milliseconds, and the time of a
// slow one says little of when the count was read; but which exchanges are
// slow is a matter of the link as a whole, never of the single quickest
// one. So the quickest three quarters of all readings are kept (at least
// eight, or all while there are fewer), whatever their spread; and where
// within its exchange the controller reads its count (at once on a request
// that arrives quickly and a reply that comes late, or the other way round)
// is learnt from the readings themselves: the speed is the least-squares
// slope of the positions over the exchanges' midpoints, fitted together
// with a term in the exchange's length.
//
// The sidereal and solar rates lie 0.27 % apart, less than a two-second
// look at a count of a few million steps a turn can tell: the answer is
// settled only once every speed within three standard errors (more while
// the readings are few) gives it, and the caller reads on until then. The
// standard error never falls below what the count's steps leave open.
//
// A slew is told at once: beyondEveryRate() holds as soon as the last three
// readings show, whatever their exchanges' timing and the count's steps, a
// speed outside every rate's band.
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
        // Of the scatter the standard error was read from: the readings
        // less the terms fitted.
        double degreesOfFreedom = 0;
    };
    // Empty below four usable readings.
    Nullable<Speed> speed() const;

    // The rate the readings so far give: the nearest within the tolerance;
    // empty when none is, or the speed is not known yet.
    Nullable<TrackingRate> rate() const;
    // Whether more readings would not change rate(): it rests on at least
    // eight readings and every speed within three standard errors (more on
    // few readings) gives it.
    bool settled() const;
    // Whether the last three readings leave no doubt that the axis turns
    // outside every rate's band (a slew): each two of them, taken two steps
    // off and anywhere within their exchanges, give no speed within a band.
    // Never without the count's step size.
    bool beyondEveryRate() const;

    // The speed the first axis turns at for the rate in this hemisphere,
    // signed as the tracking task drives it.
    double axisRps(TrackingRate rate) const;
    // The rate of a signed speed in a hemisphere, as rate() decides it.
    static Nullable<TrackingRate> rateAt(double rps, int hemisphereSign);
    // Whether every speed from lo to hi has the same rate (or none).
    static bool oneRateBetween(double lo, double hi, int hemisphereSign);

private:
    struct Reading {
        double requestedS;
        double answeredS;
        double positionRad;
    };
    // Whether the speeds the two readings allow all lie outside every band.
    bool beyondEveryRate(const Reading& a, const Reading& b) const;

    const int sign_;
    const double resolutionRad_;
    std::vector<Reading> readings_;
};

}  // namespace Telk
