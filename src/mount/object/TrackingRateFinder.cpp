#include "mount/object/TrackingRateFinder.h"

#include <algorithm>
#include <cmath>

namespace Telk {

namespace {
// A reading whose exchange took longer than twice the quickest and this is
// left out.
constexpr double kSlackS = 0.002;
constexpr double kSpread = 3.0;
constexpr TrackingRate kRates[] = {TrackingRate::Sidereal, TrackingRate::Lunar, TrackingRate::Solar};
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

Nullable<TrackingRateFinder::Speed> TrackingRateFinder::speed() const
{
    if (readings_.size() < 3)
        return {};
    double quickest = readings_.front().answeredS - readings_.front().requestedS;
    for (const Reading& r : readings_)
        quickest = std::min(quickest, r.answeredS - r.requestedS);
    const double longest = 2 * quickest + kSlackS;
    // Relative to the first reading kept, so that the sums keep their
    // precision.
    std::vector<std::pair<double, double>> kept;
    double t0 = 0;
    double p0 = 0;
    for (const Reading& r : readings_) {
        if (r.answeredS - r.requestedS > longest)
            continue;
        const double t = (r.requestedS + r.answeredS) / 2;
        if (kept.empty()) {
            t0 = t;
            p0 = r.positionRad;
        }
        kept.emplace_back(t - t0, r.positionRad - p0);
    }
    if (kept.size() < 3)
        return {};
    const double n = static_cast<double>(kept.size());
    double tMean = 0;
    double pMean = 0;
    for (const auto& k : kept) {
        tMean += k.first;
        pMean += k.second;
    }
    tMean /= n;
    pMean /= n;
    double sxx = 0;
    double sxy = 0;
    for (const auto& k : kept) {
        sxx += (k.first - tMean) * (k.first - tMean);
        sxy += (k.first - tMean) * (k.second - pMean);
    }
    if (!(sxx > 0))
        return {};
    const double slope = sxy / sxx;
    double rss = 0;
    for (const auto& k : kept) {
        const double e = k.second - pMean - slope * (k.first - tMean);
        rss += e * e;
    }
    // Never below what the count's steps leave open, however well a few
    // readings happen to line up.
    const double fromScatter = std::sqrt(rss / (n - 2) / sxx);
    const double fromSteps = resolutionRad_ / std::sqrt(12.0) / std::sqrt(sxx);
    return Speed{slope, std::max(fromScatter, fromSteps), kept.size()};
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

Nullable<TrackingRate> TrackingRateFinder::rate() const
{
    const Nullable<Speed> s = speed();
    if (!s)
        return {};
    return rateAt(s.value().rps, sign_);
}

bool TrackingRateFinder::settled() const
{
    const Nullable<Speed> s = speed();
    if (!s)
        return false;
    const double v = s.value().rps;
    const double spread = kSpread * s.value().standardError;
    const Nullable<TrackingRate> here = rateAt(v, sign_);
    return rateAt(v - spread, sign_) == here && rateAt(v + spread, sign_) == here;
}

double TrackingRateFinder::axisRps(TrackingRate rate) const { return sign_ * trackingRateRps(rate); }

}  // namespace Telk
