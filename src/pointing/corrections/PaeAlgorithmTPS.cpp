/*
 * Turns the shared correction samples into thin-plate spline corrections. pointSet adds the free
 * anchors, shifts to the corrected side when asked, and merges coinciding positions. Fit then fits
 * both components through one TpsInterpolator. correct fetches or builds the fit for its side
 * through fits_ and adds the evaluated correction to the point. forward uses the plain side and
 * backward the corrected side. An empty sample set or a spline that is not finite leaves the point
 * unmoved.
 */
#include "pointing/corrections/PaeAlgorithmTPS.h"

#include <cmath>

#include "core/log/MzLog.h"
#include "pointing/corrections/TpsInterpolator.h"

namespace Telk {

namespace {

// Zero-correction anchors, in the order they are tried.
constexpr double kPi = M_PI;
// Anchors carry zero correction, so on the corrected side their positions stay where they are.
const PaeSample kAnchors[] = {
    {2 * kPi, 2 * kPi, 0, 0},  {-2 * kPi, 2 * kPi, 0, 0}, {2 * kPi, -2 * kPi, 0, 0}, {-2 * kPi, -2 * kPi, 0, 0},
    {kPi, 2 * kPi, 0, 0},      {2 * kPi, kPi, 0, 0},      {-kPi, 2 * kPi, 0, 0},     {-2 * kPi, kPi, 0, 0},
    {kPi, -2 * kPi, 0, 0},     {2 * kPi, -kPi, 0, 0},     {-kPi, -2 * kPi, 0, 0},    {-2 * kPi, -kPi, 0, 0},
};

// The comparison is exact: a sample a rounding step off an anchor does not displace it, and both
// become spline points.
bool hasPosition(const std::vector<PaeSample>& v, double x, double y)
{
    for (const PaeSample& s : v)
        if (s.x == x && s.y == y)
            return true;
    return false;
}

}  // namespace

struct PaeAlgorithmTPS::Fit {
    // No samples: no correction.
    bool empty = true;
    bool finite = false;
    // Counted after merging, anchors included; used only in the log message.
    std::size_t points = 0;
    TpsInterpolator spline;  // the fields d1 and d2

    // With no samples the fit stays empty and the spline is never set.
    Fit(const std::vector<PaeSample>& samples, bool correctedSide)
    {
        PointSet ps = pointSet(samples, correctedSide);
        if (ps.xs.empty())
            return;
        empty = false;
        points = ps.xs.size();
        spline.setFields(std::move(ps.xs), std::move(ps.ys), {std::move(ps.d1s), std::move(ps.d2s)});
        finite = spline.finite();
    }
};

PaeAlgorithmTPS::PaeAlgorithmTPS(std::shared_ptr<PaeSampleList> samples) : samples_(std::move(samples)) {}

void PaeAlgorithmTPS::setParam(const std::unordered_map<std::string, std::string>&) {}

PaeAlgorithmTPS::PointSet PaeAlgorithmTPS::pointSet(const std::vector<PaeSample>& samples, bool correctedSide)
{
    PointSet ps;
    if (samples.empty())
        return ps;
    // Works on a copy so the shared snapshot is untouched; anchors follow the samples, so a merge
    // keeps a sample's slot.
    std::vector<PaeSample> all = samples;
    for (const PaeSample& a : kAnchors)
        if (!hasPosition(all, a.x, a.y))
            all.push_back(a);

    // Merge coinciding positions (two syncs at one axis position): the first
    // keeps its place and takes the mean of the corrections.
    std::vector<int> count;
    for (const PaeSample& s : all) {
        double x = s.x, y = s.y, d1 = s.d1, d2 = s.d2;
        // For example, a sample at (1.0, 0.5) with (0.01, -0.02) becomes the point (1.01, 0.48)
        // carrying (-0.01, 0.02).
        if (correctedSide) {
            x += s.d1;
            y += s.d2;
            d1 = -d1;
            d2 = -d2;
        }
        // Linear search for an exact match; shifting to the corrected side can make two distinct
        // samples coincide here.
        size_t k = 0;
        while (k < ps.xs.size() && !(ps.xs[k] == x && ps.ys[k] == y))
            ++k;
        if (k < ps.xs.size()) {
            ps.d1s[k] += d1;
            ps.d2s[k] += d2;
            ++count[k];
        } else {
            ps.xs.push_back(x);
            ps.ys.push_back(y);
            ps.d1s.push_back(d1);
            ps.d2s.push_back(d2);
            count.push_back(1);
        }
    }
    // Two samples at one place with d1 0.02 and 0.04 sum to 0.06 with count 2, giving 0.03.
    for (size_t k = 0; k < count.size(); ++k) {
        ps.d1s[k] /= count[k];
        ps.d2s[k] /= count[k];
    }
    return ps;
}

U_ASTRO_COORD PaeAlgorithmTPS::correct(const U_ASTRO_COORD& p, bool correctedSide) const
{
    // The lambda captures the side, so a rebuild after a sample change fits the right one.
    const std::shared_ptr<const Fit> fit = fits_[correctedSide ? 1 : 0].get(
        *samples_, [correctedSide](const PaeSampleList::Snapshot& s) {
            return std::make_shared<const Fit>(s.samples, correctedSide);
        });
    if (fit->empty)
        return p;
    // NaN start sends a fit that is not finite down the same log-and-return path as a non-finite
    // evaluation.
    double r[2] = {std::nan(""), std::nan("")};
    if (fit->finite)
        fit->spline.evaluateFields(p.coord1, p.coord2, r);
    // A correction that is not finite would send the mount nowhere sensible.
    if (!std::isfinite(r[0]) || !std::isfinite(r[1])) {
        MzLog("PaeAlgorithmTPS: the spline through %zu points is not finite; no correction applied", fit->points);
        return p;
    }
    return {p.coord1 + r[0], p.coord2 + r[1]};
}

U_ASTRO_COORD PaeAlgorithmTPS::forward(const U_ASTRO_COORD& p) const
{
    return correct(p, false);
}

U_ASTRO_COORD PaeAlgorithmTPS::backward(const U_ASTRO_COORD& p) const
{
    return correct(p, true);
}

}  // namespace Telk
