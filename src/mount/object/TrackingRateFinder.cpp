#include "mount/object/TrackingRateFinder.h"

#include <algorithm>
#include <cmath>

namespace Telk {

namespace {
// The quickest share of the exchanges whose readings are kept, and the
// fewest kept while there are more.
constexpr double kKeptShare = 0.75;
constexpr std::size_t kKeptAtLeast = 8;
// Readings the speed needs at all.
constexpr std::size_t kFewest = 4;
// Readings taken (the quickest three quarters of them fitted) before an
// answer from the readings as read may count as settled. A count refreshed
// on a timer but read more slowly than it is refreshed (a slow link,
// resends) never stands between two readings: it is taken as read as it
// stands, while each reading shows the count as it stood at the last
// refresh, up to 200 ms before the request. On a few readings those ages
// can line up with the readings' times (and with their exchanges' lengths,
// fitted along) and leave little scatter: on eight to fourteen readings of
// a 100-400 ms link, a speed 4 to 18 % off came with a standard error five
// to fifteen times smaller. The scatter of twenty fitted shows the ages,
// and twenty-six taken leave twenty fitted. A quick link has them within a
// second, before an answer may settle; a link of 0.1 s an exchange within
// 2.6 s, one of 0.25 s within 6.5 s, and from about 0.38 s on the look's
// ten seconds run out first.
constexpr std::size_t kAsReadAtLeast = 26;
// Standard errors every speed within which must give the same answer,
// for a standard error known exactly; one read from the scatter of a few
// readings is itself uncertain, and the range widens as Student's t does
// (its quantile for the same confidence, 99.73 %, by the Cornish-Fisher
// expansion: 3.54 on 16 degrees of freedom, 3.28 on 30).
constexpr double kSpread = 3.0;
// Readings as read that scatter more than twice what the count's steps
// leave were taken at moments their exchanges do not show: a count read
// anywhere within a slow exchange, or one refreshed on a timer faster than
// it is read, each reading as old as its refresh. Those moments drift with
// the beat of the refreshes against the exchanges and run along the look
// rather than scatter about it, so the scatter understates what they do to
// the speed. With three standard errors, 4 to 18 looks in 50,000 over such
// links (100-400 ms, a count refreshed every 100-200 ms read at the
// request or at the reply) settled on the wrong rate, late in the look on
// thirty to forty readings, so that more readings would not have helped;
// with four, none, and answers that settle at all settle as soon as
// before. Where the count's step is unknown, nothing tells such scatter
// from the steps': four.
constexpr double kScatterBeyondSteps = 2.0;
constexpr double kSpreadTimingUnseen = 4.0;
double spreadFor(double z, double degreesOfFreedom)
{
    const double d = degreesOfFreedom;
    return z + (z * z * z + z) / (4 * d) + (5 * std::pow(z, 5) + 16 * z * z * z + 3 * z) / (96 * d * d);
}
// The spread (standard deviation, seconds) of the exchanges' lengths below
// which where within them the count is read makes no difference: less than
// a twentieth of a step at any tracking rate on a count of a few million
// steps a turn. Rounding alone makes the lengths differ by far less.
constexpr double kLengthSpreadThatCounts = 0.001;
// How far a reading may be off in steps of the count, for the certain
// bounds of farAboveEveryRate: the count is read in whole steps, and a
// controller may report it a step late.
constexpr double kStepsOff = 2.0;
// A count read as it stands changes as soon as the axis has passed a step
// (two, where the controller reports it a step late); one that stands still
// longer, from the reply to one reading to the request of a later one, is
// refreshed on a timer. Once could be a reply held up on its way: twice is
// the count's way.
constexpr double kStandsAtMostSteps = kStepsOff + 1;
constexpr int kLongStandsOfAJumpingCount = 2;
constexpr TrackingRate kRates[] = {TrackingRate::Sidereal, TrackingRate::Lunar, TrackingRate::Solar};

struct Band {
    double lo;
    double hi;
};
Band bandOf(TrackingRate rate, int sign)
{
    const double want = sign * trackingRateRps(rate);
    const double a = want * (1 - TrackingRateFinder::kTolerance);
    const double b = want * (1 + TrackingRateFinder::kTolerance);
    return {std::min(a, b), std::max(a, b)};
}
// The top of the fastest rate's band.
double fastestRate()
{
    double fastest = 0;
    for (const TrackingRate r : kRates)
        fastest = std::max(fastest, bandOf(r, 1).hi);
    return fastest;
}
}  // namespace

TrackingRateFinder::TrackingRateFinder(int hemisphereSign, double resolutionRad)
    : sign_(hemisphereSign < 0 ? -1 : 1), resolutionRad_(std::fabs(resolutionRad))
{
}

void TrackingRateFinder::add(double requestedS, double answeredS, double positionRad)
{
    if (std::isfinite(requestedS) && std::isfinite(answeredS) && std::isfinite(positionRad) && answeredS >= requestedS)
        readings_.push_back({requestedS, answeredS, positionRad});
}

TrackingRateFinder::Fitted TrackingRateFinder::fitted() const
{
    const Fitted asRead = fit(readings_, 0);
    if (!asRead.speed || !movesInJumps(asRead.speed.value().rps))
        return asRead;
    Fitted fromChanges = fit(changes(false), asRead.speed.value().rps);
    fromChanges.fromChanges = true;
    return fromChanges;
}

Nullable<TrackingRateFinder::Speed> TrackingRateFinder::speed() const { return fitted().speed; }

bool TrackingRateFinder::movesInJumps(double rps) const
{
    if (!(resolutionRad_ > 0))
        return false;
    const double standsAtMost = kStandsAtMostSteps * resolutionRad_ / std::fabs(rps);
    int longStands = 0;
    std::size_t first = 0;  // of the run of readings with the same count
    for (std::size_t i = 1; i < readings_.size(); ++i) {
        if (readings_[i].positionRad != readings_[first].positionRad) {
            first = i;
            continue;
        }
        // Counted once for each run, as soon as it stood too long.
        const double stood = readings_[i].requestedS - readings_[first].answeredS;
        const double before = readings_[i - 1].requestedS - readings_[first].answeredS;
        if (stood > standsAtMost && !(before > standsAtMost) && ++longStands >= kLongStandsOfAJumpingCount)
            return true;
    }
    return false;
}

std::vector<TrackingRateFinder::Reading> TrackingRateFinder::changes(bool withFirst) const
{
    std::vector<Reading> out;
    if (withFirst && !readings_.empty())
        out.push_back(readings_.front());
    for (std::size_t i = 1; i < readings_.size(); ++i) {
        if (readings_[i].positionRad != readings_[i - 1].positionRad)
            out.push_back({readings_[i - 1].requestedS, readings_[i].answeredS, readings_[i].positionRad});
    }
    return out;
}

TrackingRateFinder::Fitted TrackingRateFinder::fit(const std::vector<Reading>& readings, double spanRps) const
{
    const std::size_t n = readings.size();
    if (n < kFewest)
        return {};
    // The longest exchange kept: that of the last reading of the quickest
    // share, taken from all of them.
    std::vector<double> lengths;
    lengths.reserve(n);
    for (const Reading& r : readings)
        lengths.push_back(r.answeredS - r.requestedS);
    const auto share = static_cast<std::size_t>(std::ceil(kKeptShare * static_cast<double>(n)));
    const std::size_t keep = std::min(n, std::max(kKeptAtLeast, share));
    std::nth_element(lengths.begin(), lengths.begin() + static_cast<std::ptrdiff_t>(keep - 1), lengths.end());
    const double longest = lengths[keep - 1];

    // Relative to the first reading, so that the sums keep their precision:
    // the time (the exchange's midpoint), the exchange's length, the
    // position.
    struct Point {
        double t;
        double e;
        double p;
    };
    std::vector<Point> kept;
    const Reading& first = readings.front();
    const double t0 = (first.requestedS + first.answeredS) / 2;
    double tMean = 0;
    double eMean = 0;
    double pMean = 0;
    for (const Reading& r : readings) {
        const double e = r.answeredS - r.requestedS;
        if (e > longest)
            continue;
        kept.push_back({(r.requestedS + r.answeredS) / 2 - t0, e, r.positionRad - first.positionRad});
        tMean += kept.back().t;
        eMean += kept.back().e;
        pMean += kept.back().p;
    }
    const double m = static_cast<double>(kept.size());
    tMean /= m;
    eMean /= m;
    pMean /= m;
    double stt = 0;
    double see = 0;
    double ste = 0;
    double stp = 0;
    double sep = 0;
    for (const Point& k : kept) {
        const double dt = k.t - tMean;
        const double de = k.e - eMean;
        const double dp = k.p - pMean;
        stt += dt * dt;
        see += de * de;
        ste += dt * de;
        stp += dt * dp;
        sep += de * dp;
    }
    if (!(stt > 0))
        return {};
    // The term in the exchange's length is fitted where the lengths vary
    // enough to count, and not along with the time, and enough readings are
    // left over.
    double slope = stp / stt;
    double lengthTerm = 0;
    double factor = 1 / stt;  // of the slope's variance
    double terms = 2;
    const double det = stt * see - ste * ste;
    if (kept.size() > kFewest && see > m * kLengthSpreadThatCounts * kLengthSpreadThatCounts
        && det > 1e-9 * stt * see) {
        slope = (stp * see - sep * ste) / det;
        lengthTerm = (sep * stt - stp * ste) / det;
        factor = see / det;
        terms = 3;
    }
    double rss = 0;
    for (const Point& k : kept) {
        const double r = k.p - pMean - slope * (k.t - tMean) - lengthTerm * (k.e - eMean);
        rss += r * r;
    }
    // Never below what the count's steps leave open, however well a few
    // readings happen to line up; nor, for the changes of a count that
    // moves in jumps, below what their spans leave open: each lies anywhere
    // within its span, and the long ones weigh more than the scatter of all
    // tells.
    const double fromScatter = std::sqrt(rss / (m - terms) * factor);
    const double fromSteps = resolutionRad_ / std::sqrt(12.0) * std::sqrt(factor);
    double spans = 0;
    if (spanRps != 0) {
        for (const Point& k : kept) {
            const double dt = k.t - tMean;
            const double off = spanRps * k.e;
            spans += dt * dt * (off * off + resolutionRad_ * resolutionRad_) / 12;
        }
    }
    const double fromSpans = std::sqrt(spans) / stt;
    Fitted out;
    out.speed = Speed{slope, std::max({fromScatter, fromSteps, fromSpans}), kept.size(), m - terms};
    out.timingUnseen = spanRps == 0 && fromScatter > kScatterBeyondSteps * fromSteps;
    return out;
}

Nullable<TrackingRate> TrackingRateFinder::rateAt(double rps, int hemisphereSign)
{
    const int sign = hemisphereSign < 0 ? -1 : 1;
    Nullable<TrackingRate> best;
    double bestOff = kTolerance;
    for (const TrackingRate r : kRates) {
        const double want = sign * trackingRateRps(r);
        const double off = std::fabs(rps - want) / std::fabs(want);
        if (off <= bestOff) {
            best = r;
            bestOff = off;
        }
    }
    return best;
}

bool TrackingRateFinder::oneRateBetween(double lo, double hi, int hemisphereSign)
{
    if (!(lo <= hi))
        return false;
    const int sign = hemisphereSign < 0 ? -1 : 1;
    // rateAt changes only at the bands' edges and where two rates lie
    // equally far off (as shares of each): the answer at those within the
    // range and halfway between them is the answer throughout.
    std::vector<double> at{lo, hi};
    const auto within = [&](double x) {
        if (x > lo && x < hi)
            at.push_back(x);
    };
    for (const TrackingRate r : kRates) {
        const Band b = bandOf(r, sign);
        within(b.lo);
        within(b.hi);
    }
    for (std::size_t i = 0; i < std::size(kRates); ++i) {
        for (std::size_t j = i + 1; j < std::size(kRates); ++j) {
            const double a = sign * trackingRateRps(kRates[i]);
            const double b = sign * trackingRateRps(kRates[j]);
            within(2 * a * b / (a + b));
        }
    }
    std::sort(at.begin(), at.end());
    const Nullable<TrackingRate> answer = rateAt(lo, sign);
    for (std::size_t i = 0; i < at.size(); ++i) {
        if (rateAt(at[i], sign) != answer)
            return false;
        if (i + 1 < at.size() && rateAt((at[i] + at[i + 1]) / 2, sign) != answer)
            return false;
    }
    return true;
}

Nullable<TrackingRate> TrackingRateFinder::rate() const
{
    const Nullable<Speed> s = speed();
    if (!s)
        return {};
    return rateAt(s.value().rps, sign_);
}

bool TrackingRateFinder::settled() const
{
    const Fitted f = fitted();
    const Nullable<Speed>& s = f.speed;
    if (!s)
        return false;
    // Eight changes fitted (all of them, while they are that few), or
    // twenty-six readings taken as read.
    if (f.fromChanges ? s.value().readings < kKeptAtLeast : readings_.size() < kAsReadAtLeast)
        return false;
    const double v = s.value().rps;
    const double z = f.timingUnseen ? kSpreadTimingUnseen : kSpread;
    const double spread = spreadFor(z, s.value().degreesOfFreedom) * s.value().standardError;
    return oneRateBetween(v - spread, v + spread, sign_);
}

bool TrackingRateFinder::farAboveEveryRate(const Reading& a, const Reading& b) const
{
    // The axis moved by `moved`, give or take the readings' steps, between
    // two moments within the readings' spans, at most `longest` apart.
    const double moved = std::fabs(b.positionRad - a.positionRad) - 2 * kStepsOff * resolutionRad_;
    const double longest = b.answeredS - a.requestedS;
    if (!(moved > 0) || !(longest > 0))
        return false;
    return moved / longest > kSlewAtLeast * fastestRate();
}

bool TrackingRateFinder::farAboveEveryRate() const
{
    // Without the count's step size nothing is certain.
    if (!(resolutionRad_ > 0))
        return false;
    // Each change is known to lie between the request of the reading before
    // and its own reply, whether the controller reads its count at the
    // request or refreshes it on a timer. The first reading's count may be
    // older than its exchange: of three changes it is one, and the two
    // others must show the slew between them as well.
    const std::vector<Reading> c = changes(true);
    const std::size_t n = c.size();
    if (n < 3)
        return false;
    // Three pairs: one reading that is not what it seems (a late copy of an
    // earlier reply) cannot decide alone.
    const Reading& a = c[n - 3];
    const Reading& b = c[n - 2];
    const Reading& d = c[n - 1];
    return farAboveEveryRate(a, b) && farAboveEveryRate(b, d) && farAboveEveryRate(a, d);
}

double TrackingRateFinder::axisRps(TrackingRate rate) const { return sign_ * trackingRateRps(rate); }

}  // namespace Telk
