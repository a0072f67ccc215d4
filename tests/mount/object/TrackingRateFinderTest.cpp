// How the rate a running equatorial axis tracks at is told from readings
// of its count.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "mount/object/TrackingRateFinder.h"
#include "mount/tasks/TrackingRate.h"

using namespace Telk;

namespace {
// A count of 4,096,000 steps a turn, as the simulated controller's.
constexpr double kStepsPerRad = 4096000 / (2 * M_PI);
}  // namespace

// The speed of a running axis is read from its count, which moves in steps:
// a look of two seconds at a few million steps a turn cannot tell the
// sidereal rate from the solar one, 0.27 % apart, and the finder says it is
// not settled until it can. Readings whose exchange took long (a resend) do
// not count; a speed off every rate is none.
TEST(TrackingRateFinder, TellsTheRatesApartOnlyOnceTheCountHasMovedEnough)
{
    const double step = 1 / kStepsPerRad;
    // Readings every 20 ms of a count that moves at `rps` from a fraction
    // of a step; every `slowEvery`th reading (if any) took 40 ms.
    const auto look = [&](double rps, int sign, double seconds, double phase, int slowEvery = 0) {
        TrackingRateFinder f(sign, step);
        for (int i = 0; i * 0.02 <= seconds; ++i) {
            const double asked = i * 0.02;
            const double took = slowEvery && i % slowEvery == 0 ? 0.04 : 0.0003;
            // A slow reading is read late, when its resend arrives.
            const double readAt = asked + (took > 0.01 ? took : took / 2);
            f.add(asked, asked + took, std::round(rps * readAt / step + phase) * step);
        }
        return f;
    };
    const double sidereal = trackingRateRps(TrackingRate::Sidereal);
    const double solar = trackingRateRps(TrackingRate::Solar);
    const double lunar = trackingRateRps(TrackingRate::Lunar);
    int unsettledAfterTwoSeconds = 0;
    for (double phase = 0; phase < 1; phase += 0.125) {
        SCOPED_TRACE(phase);
        for (const auto& [rps, sign, rate] : {std::tuple{sidereal, 1, TrackingRate::Sidereal},
                                             std::tuple{solar, 1, TrackingRate::Solar},
                                             std::tuple{-sidereal, -1, TrackingRate::Sidereal},
                                             std::tuple{lunar, 1, TrackingRate::Lunar}}) {
            if (!look(rps, sign, 2, phase).settled())
                ++unsettledAfterTwoSeconds;
            const TrackingRateFinder longer = look(rps, sign, 6, phase, 7);
            EXPECT_TRUE(longer.settled()) << rps;
            EXPECT_EQ(longer.rate(), Nullable<TrackingRate>(rate)) << rps;
        }
        // The wrong way round for the hemisphere, and too fast.
        EXPECT_FALSE(look(sidereal, -1, 3, phase).rate().hasValue());
        EXPECT_FALSE(look(sidereal * 1.03, 1, 3, phase).rate().hasValue());
        EXPECT_TRUE(look(sidereal * 1.03, 1, 3, phase).settled());
    }
    EXPECT_GT(unsettledAfterTwoSeconds, 0);
}
