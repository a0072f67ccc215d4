/*
 * Corrects a modelled axis position by blending the sample offsets, weighted by inverse distance
 * and faded by a cubic ease. setParam fits the ease once from four knots. forward reads one
 * snapshot of the sample list per call, and backward inverts forwardOver over a single snapshot.
 */
#include "pointing/corrections/PaeAlgorithmEx.h"

#include <cmath>
#include <stdexcept>

#include "core/math/Angles.h"
#include "pointing/corrections/FindCubicCoeff.h"
#include "pointing/corrections/PaeBackward.h"

namespace Telk {

namespace {

double paramOr(const std::unordered_map<std::string, std::string>& param, const std::string& key, double dflt,
               double lo, double hi)
{
    const auto it = param.find(key);
    const double v = it == param.end() ? dflt : std::stod(it->second);
    // Written as a negated range test so that NaN fails it too; a value that is not a number
    // already makes stod throw.
    if (!(v >= lo && v <= hi))
        throw std::out_of_range(key);
    return v;
}

}  // namespace

PaeAlgorithmEx::PaeAlgorithmEx(std::shared_ptr<PaeSampleList> samples) : samples_(std::move(samples))
{
    setParam({});
}

void PaeAlgorithmEx::setParam(const std::unordered_map<std::string, std::string>& param)
{
    const double rangeDeg = paramOr(param, "rangeDeg", 90, 0.001, 180);
    const double inner = paramOr(param, "easeInner", 0.57, 0.0001, 0.9999);
    const double outer = paramOr(param, "easeOuter", 0.11, 0.0001, 0.9999);
    const double r = rangeDeg / 180 * M_PI;
    // The knots fix the ease at 1, 0.75, 0.25 and 0. Example with the defaults: r is about 1.571,
    // so the knots sit at 0, 0.895, 1.398 and 1.571.
    const double x[4] = {0, r * inner, r * (1 - outer), r};
    const double y[4] = {1, 0.75, 0.25, 0};
    double c[4];
    findCubicCoeff(x, y, c);
    // easeInner + easeOuter = 1 puts two knots on one abscissa: no cubic.
    for (double v : c)
        if (!std::isfinite(v))
            throw std::out_of_range("easeOuter");
    // The new values are stored only once all have been checked, so a throw leaves the old ones in
    // force.
    for (int k = 0; k < 4; ++k)
        ease_[k] = c[k];
    range_ = r;
}

double PaeAlgorithmEx::influence(double s) const
{
    if (s > range_)
        return 0.0;
    return cubicAt(ease_, s);
}

U_ASTRO_COORD PaeAlgorithmEx::forward(const U_ASTRO_COORD& p) const
{
    return forwardOver(samples_->snapshot()->samples, p);
}

U_ASTRO_COORD PaeAlgorithmEx::forwardOver(const std::vector<PaeSample>& samples, const U_ASTRO_COORD& p) const
{
    const size_t n = samples.size();
    if (n == 0)
        return p;
    // Working storage of the calling thread: no allocation per call, and
    // callers on other threads have their own.
    thread_local std::vector<double> dist2, weight;
    dist2.resize(n);
    weight.resize(n);
    size_t exact = n;
    for (size_t i = 0; i < n; ++i) {
        const double dx = NormalizedRadPI_PI(samples[i].x - p.coord1);
        const double dy = samples[i].y - p.coord2;
        dist2[i] = dx * dx + dy * dy;
        if (exact == n && dist2[i] == 0.0)
            exact = i;
    }
    // A point on a sample takes that sample's correction alone, which avoids dividing by a zero
    // distance.
    if (exact < n) {
        for (size_t i = 0; i < n; ++i)
            weight[i] = i == exact ? 1.0 : 0.0;
    } else {
        double sum = 0;
        for (size_t i = 0; i < n; ++i) {
            // Inverse fourth power of distance, normalised to sum 1. Example: samples 1 and 2
            // units away weigh 16 : 1.
            weight[i] = 1.0 / (dist2[i] * dist2[i]);
            sum += weight[i];
        }
        for (size_t i = 0; i < n; ++i)
            weight[i] /= sum;
    }
    U_ASTRO_COORD r = p;
    for (size_t i = 0; i < n; ++i) {
        const double k = weight[i] * influence(dist2[i]);
        r.coord1 += k * samples[i].d1;
        r.coord2 += k * samples[i].d2;
    }
    return r;
}

U_ASTRO_COORD PaeAlgorithmEx::backward(const U_ASTRO_COORD& p) const
{
    // One sample set for the whole inverse: a rewrite of the samples
    // meanwhile does not mix two sets in one answer.
    const std::shared_ptr<const PaeSampleList::Snapshot> snap = samples_->snapshot();
    const std::vector<PaeSample>& samples = snap->samples;
    // The lambda holds a reference into snap, which lives until this call returns.
    return paeBackward([this, &samples](const U_ASTRO_COORD& q) { return forwardOver(samples, q); }, p);
}

}  // namespace Telk
