// How the rate a running equatorial axis tracks at is told from readings
// of its count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <tuple>

#include "mount/object/TrackingRateFinder.h"
#include "mount/tasks/TrackingRate.h"

using namespace Telk;

namespace {
// A count of 4,096,000 steps a turn, as the simulated controller's.
constexpr double kStepsPerRad = 4096000 / (2 * M_PI);
constexpr double kStep = 1 / kStepsPerRad;
constexpr double kDegPerSecond = M_PI / 180;

// One exchange of a look at the axis: its length, where within it the
// controller read its count (0 on the request's arrival, 1 just before the
// reply left), or whether its reply is a copy of the last exchange's.
struct Exchange {
    double length = 0;
    double readAt = 0;
    bool copyOfLast = false;
};
// How the exchanges of one look go, each from the one before; and within
// how many readings they show a slew (more where a reply may be a copy).
// Where little is known of when within a slow exchange the count was read,
// a look of ten seconds may not tell the sidereal rate from the solar one:
// it is then taken as the nearest, and more looks show that a settled
// answer is never wrong.
struct Exchanges {
    const char* what;
    std::function<Exchange(std::mt19937&, int reading, const Exchange& last)> next;
    int slewToldWithin = 3;
    bool settlesWithinTheLook = true;
    unsigned looks = 6;  // of each rate and hemisphere
};

// How the controller reports its count: of so many steps a turn, as it
// stands when the controller reads it or, refreshed on a timer, as it stood
// at the last refresh (every refreshMinS to refreshMaxS, drawn each time).
struct Count {
    const char* what = "read as it stands";
    double stepsPerTurn = 4096000;
    double refreshMinS = 0;
    double refreshMaxS = 0;
    double step() const { return 1 / (stepsPerTurn / (2 * M_PI)); }
};

double uniform(std::mt19937& g, double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(g); }

// Reads an axis turning at `rps` as a connect does: a request 10 to 50 ms
// after the last (at once after a slower exchange), on until the answer is
// settled after two seconds (or `until` holds), or for ten seconds at most.
// The count moves in whole steps from a random fraction of one.
struct Looked {
    double seconds;
    int readings;
    int changes;  // of the count read, after the first reading
};
Looked look(TrackingRateFinder& f, double rps, const Exchanges& x, unsigned seed, double atMost = 10,
            const std::function<bool(const TrackingRateFinder&)>& until = nullptr, const Count& count = {})
{
    std::mt19937 g(seed);
    // The refreshes are drawn apart, so that a count read as it stands
    // sees the same exchanges whatever the refreshes would have been.
    std::mt19937 refreshes(seed + 1000);
    const double step = count.step();
    const double phase = uniform(g, 0, 1);
    const bool refreshed = count.refreshMaxS > 0;
    const auto stepsAt = [&](double t) { return std::floor(rps * t / step + phase); };
    double refreshedAt = refreshed ? -uniform(refreshes, 0, count.refreshMaxS) : 0;
    double nextRefresh = refreshedAt + (refreshed ? uniform(refreshes, count.refreshMinS, count.refreshMaxS) : 0);
    double next = 0;
    double now = 0;
    Exchange last;
    double lastPosition = 0;
    int changes = 0;
    for (int i = 0;; ++i) {
        const double asked = std::max(now, next);
        const Exchange e = x.next(g, i, last);
        const double readAt = asked + e.readAt * e.length;
        while (refreshed && nextRefresh <= readAt) {
            refreshedAt = nextRefresh;
            nextRefresh += uniform(refreshes, count.refreshMinS, count.refreshMaxS);
        }
        const double position =
            e.copyOfLast && i > 0 ? lastPosition : stepsAt(refreshed ? refreshedAt : readAt) * step;
        if (i > 0 && position != lastPosition)
            ++changes;
        now = asked + e.length;
        f.add(asked, now, position);
        last = e;
        lastPosition = position;
        next = asked + uniform(g, 0.010, 0.050);
        if ((until ? until(f) : (now >= 2 && f.settled())) || now >= atMost)
            return {now, i + 1, changes};
    }
}

// A rate (or none) by name, for the failure messages.
std::string nameOf(const Nullable<TrackingRate>& r)
{
    static const char* const kNames[] = {"sidereal", "lunar", "solar"};
    return r ? kNames[static_cast<int>(r.value())] : "no rate";
}

const double kSidereal = trackingRateRps(TrackingRate::Sidereal);
const double kSolar = trackingRateRps(TrackingRate::Solar);
const double kLunar = trackingRateRps(TrackingRate::Lunar);

// The spreads of exchange times a connect meets.
std::vector<Exchanges> spreads()
{
    // Exchanges of lengths drawn as given, the count read at `at` within
    // them (negative: anywhere).
    const auto drawn = [](std::function<double(std::mt19937&, int)> length, double at) {
        return [length, at](std::mt19937& g, int i, const Exchange&) {
            const double l = length(g, i);
            return Exchange{l, at < 0 ? uniform(g, 0, 1) : at};
        };
    };
    const auto quiet = [](std::mt19937& g) { return uniform(g, 0.004, 0.012); };
    return {
        // A busy Wi-Fi link: every reply 0 to 150 ms late.
        {"replies 0-150 ms late", drawn([](std::mt19937& g, int) { return uniform(g, 0, 0.150); }, 0)},
        {"replies 1-150 ms late", drawn([](std::mt19937& g, int) { return uniform(g, 0.001, 0.150); }, 0)},
        // Requests late instead: the count is read just before the reply.
        // After a slow exchange the next request goes at once, and a quick
        // one then reads the count again moments later: the two say little
        // of the speed between them, and a slew may take a reading or two
        // more to tell.
        {"requests 0-150 ms late", drawn([](std::mt19937& g, int) { return uniform(g, 0, 0.150); }, 1), 5},
        // A quiet link, the count read anywhere within; one exchange far
        // quicker than the rest (the one the quickest used to decide by).
        {"4-12 ms, one of 1 ms", drawn([&](std::mt19937& g, int i) { return i == 20 ? 0.001 : quiet(g); }, -1)},
        {"4-12 ms, one of 0.1 ms at the start",
         drawn([&](std::mt19937& g, int i) { return i == 0 ? 0.0001 : quiet(g); }, -1)},
        // One resend: the reply to the first send was lost.
        {"4-12 ms, one of 300 ms", drawn([&](std::mt19937& g, int i) { return i == 30 ? 0.300 : quiet(g); }, 0)},
        // Mostly quick, a fifth of the exchanges anything up to 400 ms.
        {"2-6 ms, a fifth with a long tail", drawn(
                                                 [](std::mt19937& g, int) {
                                                     if (uniform(g, 0, 1) < 0.8)
                                                         return uniform(g, 0.002, 0.006);
                                                     return std::min(
                                                         0.400, std::exponential_distribution<double>(1 / 0.080)(g));
                                                 },
                                                 -1)},
        // Loopback: well under a millisecond.
        {"0.3 ms", drawn([](std::mt19937&, int) { return 0.0003; }, -1)},
        // A lossy loopback: a third of the replies lost, each send answered
        // afresh after a read time-out of 200 ms, and the late copy of that
        // reply taken at once by the next exchange.
        {"0.1 ms, a third resent after 200 ms and copied",
         [](std::mt19937& g, int, const Exchange& last) {
             if (last.length > 0.1)
                 return Exchange{0.00006, 0, true};
             if (uniform(g, 0, 1) < 1.0 / 3)
                 return Exchange{0.2 * (uniform(g, 0, 1) < 0.75 ? 1 : 2) + 0.005, 1};
             return Exchange{uniform(g, 0.00005, 0.0002), uniform(g, 0, 1)};
         },
         6},
        // A controller that reads its count anywhere within a slow exchange:
        // the exchange's length says nothing of where, and no term in it
        // takes the scatter away (as it does where the count is read at the
        // request or at the reply).
        {"0-150 ms, the count read anywhere within",
         drawn([](std::mt19937& g, int) { return uniform(g, 0, 0.150); }, -1), 4, false, 36},
        {"0-300 ms, the count read anywhere within",
         drawn([](std::mt19937& g, int) { return uniform(g, 0, 0.300); }, -1), 4, false, 36},
        {"100-400 ms, the count read anywhere within",
         drawn([](std::mt19937& g, int) { return uniform(g, 0.100, 0.400); }, -1), 4, false, 36},
    };
}

// An axis tracking at each rate, the sidereal and solar rates (the two a
// short look may take for each other) in either hemisphere.
struct Tracked {
    double rps;
    int sign;
    TrackingRate rate;
};
std::vector<Tracked> trackedAxes()
{
    return {{kSidereal, 1, TrackingRate::Sidereal},
            {kSolar, 1, TrackingRate::Solar},
            {-kSidereal, -1, TrackingRate::Sidereal},
            {-kSolar, -1, TrackingRate::Solar},
            {kLunar, 1, TrackingRate::Lunar}};
}

// The quick links among the spreads: loopback, and a quiet link whatever
// its one odd exchange.
bool isQuick(const Exchanges& x)
{
    return std::string(x.what) == "0.3 ms" || std::string(x.what).rfind("4-12 ms", 0) == 0;
}

// Counts a controller refreshes on a timer, every 100 to 200 ms, at few and
// at many steps a turn.
std::vector<Count> refreshedCounts()
{
    return {{"4,096,000 steps a turn, refreshed every 100-200 ms", 4096000, 0.100, 0.200},
            {"16,384,000 steps a turn, refreshed every 100-200 ms", 16384000, 0.100, 0.200}};
}

}  // namespace

// The speed of a running axis is read from its count, which moves in steps:
// a look of two seconds at a few million steps a turn cannot tell the
// sidereal rate from the solar one, 0.27 % apart, and the finder says it is
// not settled until it can. Readings whose exchange took long (a resend) do
// not count; a speed off every rate is none.
TEST(TrackingRateFinder, TellsTheRatesApartOnlyOnceTheCountHasMovedEnough)
{
    // Readings every 20 ms of a count that moves at `rps` from a fraction
    // of a step; every `slowEvery`th reading (if any) took 40 ms.
    const auto look = [&](double rps, int sign, double seconds, double phase, int slowEvery = 0) {
        TrackingRateFinder f(sign, kStep);
        for (int i = 0; i * 0.02 <= seconds; ++i) {
            const double asked = i * 0.02;
            const double took = slowEvery && i % slowEvery == 0 ? 0.04 : 0.0003;
            // A slow reading is read late, when its resend arrives.
            const double readAt = asked + (took > 0.01 ? took : took / 2);
            f.add(asked, asked + took, std::round(rps * readAt / kStep + phase) * kStep);
        }
        return f;
    };
    int unsettledAfterTwoSeconds = 0;
    for (double phase = 0; phase < 1; phase += 0.125) {
        SCOPED_TRACE(phase);
        for (const auto& [rps, sign, rate] : {std::tuple{kSidereal, 1, TrackingRate::Sidereal},
                                             std::tuple{kSolar, 1, TrackingRate::Solar},
                                             std::tuple{-kSidereal, -1, TrackingRate::Sidereal},
                                             std::tuple{kLunar, 1, TrackingRate::Lunar}}) {
            if (!look(rps, sign, 2, phase).settled())
                ++unsettledAfterTwoSeconds;
            const TrackingRateFinder longer = look(rps, sign, 6, phase, 7);
            EXPECT_TRUE(longer.settled()) << rps;
            EXPECT_EQ(longer.rate(), Nullable<TrackingRate>(rate)) << rps;
        }
        // The wrong way round for the hemisphere, and too fast.
        EXPECT_FALSE(look(kSidereal, -1, 3, phase).rate().hasValue());
        EXPECT_FALSE(look(kSidereal * 1.03, 1, 3, phase).rate().hasValue());
        EXPECT_TRUE(look(kSidereal * 1.03, 1, 3, phase).settled());
    }
    EXPECT_GT(unsettledAfterTwoSeconds, 0);
}

// Whatever the spread of the exchange times, and whichever single exchange
// is far quicker or slower than the rest, the rate is found and settled
// within the ten seconds a connect reads, sidereal told from solar, in
// either hemisphere. A settled answer is never wrong: where the count may
// have been read anywhere within a slow exchange, settled only on a range
// without a band's edge, wide while the readings are few; an answer that
// never settles is the nearest rate, taken up all the same.
TEST(TrackingRateFinder, SettlesOnTheRightRateWithinTheConnectsLookWhateverTheExchangeTimes)
{
    for (const Exchanges& x : spreads()) {
        SCOPED_TRACE(x.what);
        double longest = 0;
        int settled = 0;
        for (const auto& [rps, sign, rate] : trackedAxes()) {
            for (unsigned seed = 1; seed <= x.looks; ++seed) {
                TrackingRateFinder f(sign, kStep);
                const double seconds = look(f, rps, x, seed).seconds;
                longest = std::max(longest, seconds);
                EXPECT_FALSE(f.farAboveEveryRate());
                if (x.settlesWithinTheLook) {
                    EXPECT_TRUE(f.settled()) << rps << " seed " << seed << " after " << seconds << " s";
                }
                if (f.settled()) {
                    ++settled;
                    EXPECT_EQ(f.rate(), Nullable<TrackingRate>(rate)) << rps << " seed " << seed;
                } else {
                    EXPECT_TRUE(f.rate().hasValue()) << rps << " seed " << seed;
                }
            }
        }
        EXPECT_GT(settled, 0);
        RecordProperty(std::string("longest look, ") + x.what, std::to_string(longest));
    }
}

// A slew (a hand slew of half a degree to three and a third degrees a
// second, either way) is told by three readings, whatever the exchanges
// (a few more where a reply may be the copy of the last, or two readings
// fall close together between slow exchanges); where the controller
// refreshes its count on a timer, by the second change of the count, two
// refreshes at most. An axis at a tracking rate never, in a whole look at
// it, nor when a reading is a copy of an older reply; and nothing is
// certain without the count's step size.
TEST(TrackingRateFinder, ASlewIsToldWithinThreeReadingsAndATrackingAxisNever)
{
    const auto isBeyond = [](const TrackingRateFinder& f) { return f.farAboveEveryRate(); };
    for (const Exchanges& x : spreads()) {
        SCOPED_TRACE(x.what);
        for (const double speed : {0.5 * kDegPerSecond, -2 * kDegPerSecond, 3.34 * kDegPerSecond}) {
            for (unsigned seed = 1; seed <= 4; ++seed) {
                TrackingRateFinder f(1, kStep);
                const Looked looked = look(f, speed, x, seed, 10, isBeyond);
                EXPECT_TRUE(f.farAboveEveryRate()) << speed;
                EXPECT_GE(looked.readings, 3);
                EXPECT_LE(looked.readings, x.slewToldWithin) << speed << " seed " << seed;
            }
            for (const Count& c : refreshedCounts()) {
                SCOPED_TRACE(c.what);
                for (unsigned seed = 1; seed <= 4; ++seed) {
                    TrackingRateFinder f(1, c.step());
                    const Looked looked = look(f, speed, x, seed, 10, isBeyond, c);
                    EXPECT_TRUE(f.farAboveEveryRate()) << speed;
                    EXPECT_EQ(looked.changes, 2) << speed << " seed " << seed;
                }
            }
        }
        for (const double rps : {kSidereal, kSolar, kLunar, -kSidereal}) {
            TrackingRateFinder f(rps > 0 ? 1 : -1, kStep);
            look(f, rps, x, 7, 10, isBeyond);
            EXPECT_FALSE(f.farAboveEveryRate()) << rps;
        }
    }
    // Sidereal, read every 20 ms; the middle reading of three is the reply
    // to a request a second earlier.
    TrackingRateFinder stale(1, kStep);
    const auto at = [](double s) { return std::floor(kSidereal * s / kStep) * kStep; };
    stale.add(10.0, 10.001, at(10.0));
    stale.add(10.02, 10.021, at(9.02));
    stale.add(10.04, 10.041, at(10.04));
    EXPECT_FALSE(stale.farAboveEveryRate());

    TrackingRateFinder unknownStep(1, 0);
    for (int i = 0; i < 3; ++i)
        unknownStep.add(i * 0.02, i * 0.02 + 0.001, 0.0);
    EXPECT_FALSE(unknownStep.farAboveEveryRate());
}

// Only a slew is told early: a count that stands a moment (a controller
// that refreshes it on a timer) or moves slower than tracking, or the
// wrong way round, or a little faster, is read on to the end of the look,
// at few and at many steps a turn, whatever the exchanges.
TEST(TrackingRateFinder, NothingButASlewIsToldEarly)
{
    const auto isBeyond = [](const TrackingRateFinder& f) { return f.farAboveEveryRate(); };
    std::vector<Count> counts{{"4,096,000 steps a turn", 4096000}, {"16,384,000 steps a turn", 16384000}};
    for (const Count& c : refreshedCounts())
        counts.push_back(c);
    for (const Count& c : counts) {
        SCOPED_TRACE(c.what);
        for (const Exchanges& x : spreads()) {
            SCOPED_TRACE(x.what);
            for (const double share : {0.0, 0.5, -1.0, 1.0, 1.05, 2.0, 8.0}) {
                for (const int sign : {1, -1}) {
                    TrackingRateFinder f(sign, c.step());
                    look(f, sign * share * kSidereal, x, 7, 10, isBeyond, c);
                    EXPECT_FALSE(f.farAboveEveryRate()) << share << " of the sidereal rate, hemisphere " << sign;
                }
            }
        }
    }
}

// A count refreshed on a timer is taken up at its rate, settled or, where
// ten seconds of its changes cannot tell the sidereal rate from the solar
// one, the nearest. Over slower links the changes' moments are known less
// well: a settled answer is still never wrong, and the axis is taken up at
// a rate.
TEST(TrackingRateFinder, ACountRefreshedOnATimerIsTakenUpAtItsRate)
{
    for (const Count& c : refreshedCounts()) {
        SCOPED_TRACE(c.what);
        for (const Exchanges& x : spreads()) {
            SCOPED_TRACE(x.what);
            int settled = 0;
            for (const auto& [rps, sign, rate] : trackedAxes()) {
                for (unsigned seed = 1; seed <= 6; ++seed) {
                    TrackingRateFinder f(sign, c.step());
                    look(f, rps, x, seed, 10, nullptr, c);
                    EXPECT_FALSE(f.farAboveEveryRate()) << rps << " seed " << seed;
                    ASSERT_TRUE(f.rate().hasValue()) << rps << " seed " << seed;
                    if (f.settled())
                        ++settled;
                    if (f.settled() || isQuick(x) || rate == TrackingRate::Lunar) {
                        EXPECT_EQ(f.rate(), Nullable<TrackingRate>(rate)) << rps << " seed " << seed;
                    }
                }
            }
            if (isQuick(x)) {
                EXPECT_GT(settled, 0);
            }
        }
    }
}

// Over a slow link (exchanges of 100 to 400 ms, the count read at the
// request, at the reply or anywhere within), in many looks. An answer from
// the readings as read settles only on twenty-six readings taken, the
// quickest three quarters of them (twenty) fitted: a count as it stands, at
// 16,384,000 steps a turn and read at the request or the reply, settles on
// exactly the twenty-sixth reading taken in the quickest looks, after about
// six and a half seconds (twenty-six fitted would take some thirty-five
// readings, longer than the look where exchanges take 0.29 s or more). A
// count refreshed every 100 to 200 ms is read more slowly than it is
// refreshed: it never stands between two readings, and each reading shows
// the count as it stood at the last refresh, up to 200 ms before the
// request. The look mostly ends unsettled there, the nearest rate taken
// (where the count is read anywhere within the exchange, all but always).
// An answer that settles, at any link and count, is never wrong.
TEST(TrackingRateFinder, OverASlowLinkAnAnswerRestsOnTwentySixReadingsTakenAndIsNeverWrong)
{
    const auto slowLink = [](const char* what, double at) {
        return Exchanges{what, [at](std::mt19937& g, int, const Exchange&) {
                             const double length = uniform(g, 0.100, 0.400);
                             return Exchange{length, at < 0 ? uniform(g, 0, 1) : at};
                         }};
    };
    struct Link {
        Exchanges exchanges;
        bool readAtAKnownMoment;  // the request or the reply
    };
    const Link links[] = {{slowLink("100-400 ms, the count read anywhere within", -1), false},
                          {slowLink("100-400 ms, the count read at the request", 0), true},
                          {slowLink("100-400 ms, the count read at the reply", 1), true}};
    struct Row {
        Count count;
        unsigned looks;  // of each rate and hemisphere
        // Whether, read at the request or the reply, every look settles,
        // the quickest on the last reading the rule asks for.
        bool settlesOnTheRule;
    };
    std::vector<Row> rows{{{"4,096,000 steps a turn, read as it stands", 4096000}, 36, false},
                          {{"16,384,000 steps a turn, read as it stands", 16384000}, 36, true}};
    for (const Count& c : refreshedCounts())
        rows.push_back({c, 180, false});
    constexpr int kTaken = 26;
    constexpr int kFitted = 20;
    for (const Row& row : rows) {
        const Count& c = row.count;
        SCOPED_TRACE(c.what);
        for (const Link& link : links) {
            const Exchanges& x = link.exchanges;
            SCOPED_TRACE(x.what);
            int settled = 0;
            int looks = 0;
            int fewestTaken = 0;
            std::vector<double> settledAfter;
            for (const auto& [rps, sign, rate] : trackedAxes()) {
                for (unsigned seed = 1; seed <= row.looks; ++seed) {
                    ++looks;
                    TrackingRateFinder f(sign, c.step());
                    const Looked looked = look(f, rps, x, seed, 10, nullptr, c);
                    EXPECT_FALSE(f.farAboveEveryRate()) << rps << " seed " << seed;
                    if (!f.settled())
                        continue;
                    ++settled;
                    settledAfter.push_back(looked.seconds);
                    EXPECT_EQ(nameOf(f.rate()), nameOf(rate))
                        << rps << " seed " << seed << " settled after " << looked.seconds << " s";
                    EXPECT_GE(looked.readings, kTaken) << rps << " seed " << seed;
                    if (fewestTaken == 0 || looked.readings < fewestTaken) {
                        fewestTaken = looked.readings;
                        if (looked.readings == kTaken) {
                            EXPECT_EQ(f.speed().value().readings, static_cast<std::size_t>(kFitted))
                                << rps << " seed " << seed;
                        }
                    }
                }
            }
            if (row.settlesOnTheRule && link.readAtAKnownMoment) {
                EXPECT_EQ(settled, looks);
                EXPECT_EQ(fewestTaken, kTaken);
            }
            if (link.readAtAKnownMoment) {
                EXPECT_GT(settled, 0);
            }
            std::sort(settledAfter.begin(), settledAfter.end());
            RecordProperty(std::string("settled, ") + c.what + ", " + x.what,
                           std::to_string(settled) + " of " + std::to_string(looks)
                               + (settledAfter.empty()
                                      ? std::string()
                                      : ", median " + std::to_string(settledAfter[settledAfter.size() / 2]) + " s"));
        }
    }
}

// A count refreshed every 150 ms, read just before and just after each
// refresh: each change of the count is known only to lie somewhere within
// those 40 ms (at 16,384,000 steps a turn, whose steps leave the changes all
// but on a line), or within 20 ms at 4,096,000 steps a turn, whose step is
// as long as the axis takes to cross the span, so that the floor rests on
// steps and spans alike (the count's whole steps half a step along at the
// start, so that the line-up is the spans' alone). Where the changes fall
// late in their spans at first and early at the end (or the other way
// round), the spans' midpoints follow a rate 0.27 % off the axis's, in a
// line all but without scatter, and only the spans and steps bound the
// error: between the sidereal and the solar rate the answer stays
// unsettled however long the look; the lunar rate, far from both, settles.
TEST(TrackingRateFinder, ChangesKnownOnlyWithinTheirSpansSettleOnlyWhereTheSpansLeaveOneRate)
{
    struct Case {
        const char* what;
        double rps;
        int sign;
        double followed;  // the rate the spans' midpoints follow
        Nullable<TrackingRate> settlesOn;
    };
    const Case cases[] = {
        {"sidereal, the midpoints at the solar rate", kSidereal, 1, kSolar, {}},
        {"solar, the midpoints at the sidereal rate", kSolar, 1, kSidereal, {}},
        {"sidereal in the south, the midpoints at the solar rate", -kSidereal, -1, -kSolar, {}},
        {"lunar, the midpoints 0.27 % slower", kLunar, 1, kLunar * kSolar / kSidereal, TrackingRate::Lunar},
        {"lunar, the midpoints 0.27 % faster", kLunar, 1, kLunar * kSidereal / kSolar, TrackingRate::Lunar},
    };
    struct Counted {
        Count count;
        double halfSpan;
        double phase;  // of a step, at the start
        double lookS;  // as long as the changes can line up within their spans
    };
    const Counted counts[] = {{{"16,384,000 steps a turn, spans of 40 ms", 16384000}, 0.020, 0, 10},
                              {{"4,096,000 steps a turn, spans of 20 ms", 4096000}, 0.010, 0.5, 7.2}};
    constexpr double kEvery = 0.150;
    for (const Counted& counted : counts) {
        SCOPED_TRACE(counted.count.what);
        const double step = counted.count.step();
        const double halfSpan = counted.halfSpan;
        const double kMiddle = counted.lookS / 2;  // of the look, where a change lies mid-span
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            TrackingRateFinder f(c.sign, step);
            const auto countAt = [&](double s) { return std::floor(c.rps * s / step + counted.phase) * step; };
            // The first answer that settled, as the connect would take it.
            bool settled = false;
            Nullable<TrackingRate> settledOn;
            double settledAfter = 0;
            for (int k = 0;; ++k) {
                const double refreshed = 0.05 + kEvery * k;
                const double mid = kMiddle + (refreshed - kMiddle) * c.rps / c.followed;
                if (mid + halfSpan > counted.lookS)
                    break;
                ASSERT_LE(std::fabs(mid - refreshed), halfSpan);
                f.add(mid - halfSpan, mid - halfSpan + 0.001, countAt(refreshed - kEvery));
                f.add(mid + halfSpan - 0.001, mid + halfSpan, countAt(refreshed));
                if (!settled && mid + halfSpan >= 2 && f.settled()) {
                    settled = true;
                    settledOn = f.rate();
                    settledAfter = mid + halfSpan;
                }
            }
            if (c.settlesOn) {
                ASSERT_TRUE(settled) << "ends unsettled on " << nameOf(f.rate());
                EXPECT_EQ(nameOf(settledOn), nameOf(c.settlesOn)) << "settled after " << settledAfter << " s";
            } else {
                EXPECT_FALSE(settled) << "settled on " << nameOf(settledOn) << " after " << settledAfter << " s";
            }
            EXPECT_FALSE(f.farAboveEveryRate());
        }
    }
}

// A count that moves in jumps settles from eight of its changes: one
// refreshed every 100 to 200 ms and read over a quick link, turning at a
// speed off every rate (half, 1.1 times or twice the sidereal rate), is
// settled as no rate well within the connect's two seconds (eight changes
// take about 1.2 s), and the look ends as they are up.
TEST(TrackingRateFinder, ACountThatMovesInJumpsSettlesFromEightChanges)
{
    const auto isSettled = [](const TrackingRateFinder& f) { return f.settled(); };
    for (const Count& c : refreshedCounts()) {
        SCOPED_TRACE(c.what);
        for (const Exchanges& x : spreads()) {
            if (!isQuick(x))
                continue;
            SCOPED_TRACE(x.what);
            for (const double share : {0.5, 1.1, 2.0}) {
                for (unsigned seed = 1; seed <= 4; ++seed) {
                    TrackingRateFinder f(1, c.step());
                    const Looked first = look(f, share * kSidereal, x, seed, 10, isSettled, c);
                    EXPECT_TRUE(f.settled());
                    EXPECT_FALSE(f.rate().hasValue()) << share << " of the sidereal rate, seed " << seed;
                    EXPECT_LT(first.seconds, 2.0) << share << " of the sidereal rate, seed " << seed << ", "
                                                  << first.changes << " changes";

                    TrackingRateFinder g(1, c.step());
                    const Looked looked = look(g, share * kSidereal, x, seed, 10, nullptr, c);
                    EXPECT_LT(looked.seconds, 2.1) << share << " of the sidereal rate, seed " << seed;
                }
            }
        }
    }
}

// Eight changes of a count refreshed every 250 ms (eight within the
// connect's two seconds) at 16,384,000 steps a turn, each read 8 ms and 1 ms
// either side of its refresh. Toward a slower speed, the first four
// refreshes come late in their spans, just after the count passed a step,
// and the last four early, just before it passes one (the other way round
// toward a faster). Each change lies within what its span and its step
// leave open, but together they line up to a speed 0.85 % off the axis's,
// toward the other of the sidereal and solar rates, with a standard error
// of 0.21 %, read from six degrees of freedom: three standard errors would
// settle on the other rate; Student's widening (4.7 on six) leaves the
// answer open.
TEST(TrackingRateFinder, EightChangesThatLineUpOffTheAxissRateLeaveItOpen)
{
    const double step = Count{"16,384,000 steps a turn", 16384000}.step();
    constexpr double kEvery = 0.250;
    constexpr double kFar = 0.008;   // the side of a span away from its refresh
    constexpr double kNear = 0.001;
    constexpr double kPastAStep = 0.1;  // of a step, where the count stands at a refresh
    struct Case {
        const char* what;
        double rps;
        int sign;
        bool slower;  // the line-up's way
        TrackingRate other;
    };
    const Case cases[] = {
        {"sidereal, lined up toward the solar rate", kSidereal, 1, true, TrackingRate::Solar},
        {"solar, lined up toward the sidereal rate", kSolar, 1, false, TrackingRate::Sidereal},
        {"sidereal in the south, lined up toward the solar rate", -kSidereal, -1, true, TrackingRate::Solar},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TrackingRateFinder f(c.sign, step);
        const double speed = std::fabs(c.rps);
        // The refresh near `at` where the count stands `past` of a step on
        // from a whole one, and the count it shows.
        const auto refreshNear = [&](double at, double past, double& count) {
            const double whole = std::floor(speed * at / step);
            count = c.sign * whole * step;
            return (whole + past) * step / speed;
        };
        double count = 0;
        const double first = refreshNear(0.1, kPastAStep, count);
        f.add(first + kNear, first + kNear + 0.001, count);
        for (int k = 1; k <= 8; ++k) {
            // Slower: the refresh late in its span and just past a step at
            // first, early and just short of one at the end.
            const bool lateInItsSpan = (k <= 4) == c.slower;
            const double shown = count;
            const double at = refreshNear(0.1 + kEvery * k, lateInItsSpan ? kPastAStep : 1 - kPastAStep, count);
            const double before = lateInItsSpan ? kFar : kNear;
            const double after = lateInItsSpan ? kNear : kFar;
            f.add(at - before - 0.001, at - before, shown);
            f.add(at + after, at + after + 0.001, count);
        }
        ASSERT_TRUE(f.speed().hasValue());
        EXPECT_EQ(f.speed().value().readings, 8u);
        EXPECT_EQ(nameOf(f.rate()), nameOf(c.other));
        EXPECT_FALSE(f.settled()) << "settled on " << nameOf(f.rate()) << ", the speed "
                                  << f.speed().value().rps / c.rps << " of the axis's, standard error "
                                  << f.speed().value().standardError / speed;
    }
}

// Whether a range of speeds gives one answer: within one rate's band, or
// within none; a range that spans a band from outside it on both sides is
// not one answer although its two ends agree.
TEST(TrackingRateFinder, ARangeIsOneAnswerOnlyWhenNoBandEdgeLiesWithin)
{
    struct Case {
        double lo;  // shares of the sidereal rate
        double hi;
        bool one;
    };
    const Case cases[] = {
        {0.999, 1.001, true},   {0.996, 1.001, false}, {1.02, 1.5, true},    {0.5, 1.5, false},
        {-0.5, 0.5, true},      {-2, 2, false},        {0.9973, 0.9974, true}, {1.001, 0.999, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lo) + " .. " + std::to_string(c.hi));
        EXPECT_EQ(TrackingRateFinder::oneRateBetween(c.lo * kSidereal, c.hi * kSidereal, 1), c.one);
        EXPECT_EQ(TrackingRateFinder::oneRateBetween(-c.hi * kSidereal, -c.lo * kSidereal, -1), c.one);
    }
}
