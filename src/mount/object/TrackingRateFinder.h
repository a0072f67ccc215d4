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
// Some controllers report a count they refresh on a timer (every 100 to
// 200 ms) rather than the one that stands at the request: the count then
// stands between refreshes and jumps at each. Such a count is told by its
// standing, more than once, for longer than the axis takes at its speed to
// pass a few steps. Its readings then say only that the count took each new
// value after the reading before and by this one: the speed is fitted to
// those changes alone, each known to lie between the request of the reading
// before and the reply of its own, and the first count read, of unknown
// age, is left out.
//
// The sidereal and solar rates lie 0.27 % apart, less than a two-second
// look at a count of a few million steps a turn can tell: the answer is
// settled only once every speed within three standard errors (more while
// the readings are few) gives it, and the caller reads on until then. The
// standard error never falls below what the count's steps leave open.
// A count refreshed on a timer but read more slowly than it is refreshed
// never shows its standing, and each reading carries the age of the
// refresh it shows: the readings as read settle an answer only once there
// are enough of them for their scatter to show those ages (twenty-six
// taken, twenty of them fitted), and where they scatter beyond what the
// count's steps explain (such ages, or a count read anywhere within slow
// exchanges), only on four standard errors: such moments drift along a
// look rather than scatter about it.
//
// A slew is told at once: farAboveEveryRate() holds as soon as the last
// three changes of the count show, whatever their timing and the count's
// steps, a speed far above every rate. Nothing else is told early: a count
// that stands a moment, or moves slower than tracking, is read on.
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
    // eight changes of a count that moves in jumps, or twenty-six readings
    // taken of one read as it stands (of which the quickest three quarters,
    // twenty, are fitted), and every speed within three standard errors
    // gives it: four where the readings as read scatter more than twice what
    // the count's steps leave, and more on few readings. Over a slow link
    // the twenty-six readings take their time: 2.6 s at 0.1 s an exchange,
    // 6.5 s at 0.25 s, more than a connect's ten seconds from about 0.38 s.
    bool settled() const;
    // How many times the fastest rate (its band's top) a speed must
    // certainly exceed to be a slew: a hand slew is eight to eight hundred
    // times the sidereal rate, a Go-To more; a tracking axis whose count
    // lags it (a refresh read late) seems between two readings a few times
    // faster at most.
    static constexpr double kSlewAtLeast = 10;

    // Whether the last three changes of the count leave no doubt that the
    // axis turns far faster than every rate (a slew): each two of them,
    // taken two steps off and anywhere between the request of the reading
    // before each and its own reply, give a speed above kSlewAtLeast times
    // every rate, either way. Never without the count's step size.
    bool farAboveEveryRate() const;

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
    // The speed the readings give: fitted to them as read or, for a count
    // that moves in jumps, to its changes; and whether readings as read
    // scatter beyond what the count's steps leave, their moments less known
    // than their exchanges tell.
    struct Fitted {
        Nullable<Speed> speed;
        bool fromChanges = false;
        bool timingUnseen = false;
    };
    Fitted fitted() const;
    // The speed fitted to these readings; for the changes of a count that
    // moves in jumps, `spanRps` is about the speed, by which a change's
    // moment, anywhere within its span, moves the position it stands for
    // (0 for readings of a count read as it stands).
    Fitted fit(const std::vector<Reading>& readings, double spanRps) const;
    // Whether the count stood, more than once, for longer than an axis at
    // this speed takes to pass a few steps: it is refreshed on a timer.
    bool movesInJumps(double rps) const;
    // The readings at which the count took a new value, each from the
    // request of the reading before; the first reading, with its own
    // exchange, where `withFirst`.
    std::vector<Reading> changes(bool withFirst) const;
    // Whether every speed the two readings allow lies far above every band.
    bool farAboveEveryRate(const Reading& a, const Reading& b) const;

    const int sign_;
    const double resolutionRad_;
    std::vector<Reading> readings_;
};

}  // namespace Telk
