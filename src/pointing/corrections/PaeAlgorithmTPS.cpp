#include "pointing/corrections/PaeAlgorithmTPS.h"

#include <cmath>
#include <exception>
#include <thread>

#include "core/MzLog.h"
#include "pointing/corrections/TpsInterpolator.h"

namespace Telk {

namespace {

// Zero-correction anchors, in the order they are tried.
constexpr double kPi = M_PI;
const PaeSample kAnchors[] = {
    {2 * kPi, 2 * kPi, 0, 0},  {-2 * kPi, 2 * kPi, 0, 0}, {2 * kPi, -2 * kPi, 0, 0}, {-2 * kPi, -2 * kPi, 0, 0},
    {kPi, 2 * kPi, 0, 0},      {2 * kPi, kPi, 0, 0},      {-kPi, 2 * kPi, 0, 0},     {-2 * kPi, kPi, 0, 0},
    {kPi, -2 * kPi, 0, 0},     {2 * kPi, -kPi, 0, 0},     {-kPi, -2 * kPi, 0, 0},    {-2 * kPi, -kPi, 0, 0},
};

bool hasPosition(const std::vector<PaeSample>& v, double x, double y)
{
    for (const PaeSample& s : v)
        if (s.x == x && s.y == y)
            return true;
    return false;
}

// Fits one component and evaluates it at q; NaN when the fit is not finite.
double fitAndEvaluate(const std::vector<double>& xs, const std::vector<double>& ys, const std::vector<double>& zs,
                      const U_ASTRO_COORD& q)
{
    TpsInterpolator tps;
    tps.setData(xs.begin(), xs.end(), ys.begin(), ys.end(), zs.begin(), zs.end());
    return tps.finite() ? tps.evaluate(q.coord1, q.coord2) : std::nan("");
}

}  // namespace

PaeAlgorithmTPS::PaeAlgorithmTPS(std::shared_ptr<PaeSampleList> samples) : samples_(std::move(samples)) {}

void PaeAlgorithmTPS::setParam(const std::unordered_map<std::string, std::string>&) {}

PaeAlgorithmTPS::PointSet PaeAlgorithmTPS::pointSet(const std::vector<PaeSample>& samples, bool correctedSide)
{
    PointSet ps;
    if (samples.empty())
        return ps;
    std::vector<PaeSample> all = samples;
    for (const PaeSample& a : kAnchors)
        if (!hasPosition(all, a.x, a.y))
            all.push_back(a);

    // Merge coinciding positions (two syncs at one axis position): the first
    // keeps its place and takes the mean of the corrections.
    std::vector<int> count;
    for (const PaeSample& s : all) {
        double x = s.x, y = s.y, d1 = s.d1, d2 = s.d2;
        if (correctedSide) {
            x += s.d1;
            y += s.d2;
            d1 = -d1;
            d2 = -d2;
        }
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
    for (size_t k = 0; k < count.size(); ++k) {
        ps.d1s[k] /= count[k];
        ps.d2s[k] /= count[k];
    }
    return ps;
}

U_ASTRO_COORD PaeAlgorithmTPS::correct(const U_ASTRO_COORD& p, bool correctedSide) const
{
    // A copy: the list may be rewritten between calls, not during one.
    const PointSet ps = pointSet(samples_->samples(), correctedSide);
    if (ps.xs.empty())
        return p;

    double r1 = 0, r2 = 0;
    std::exception_ptr e1, e2;
    std::thread t1([&] {
        try {
            r1 = fitAndEvaluate(ps.xs, ps.ys, ps.d1s, p);
        } catch (...) {
            e1 = std::current_exception();
        }
    });
    try {
        std::thread t2([&] {
            try {
                r2 = fitAndEvaluate(ps.xs, ps.ys, ps.d2s, p);
            } catch (...) {
                e2 = std::current_exception();
            }
        });
        t1.join();
        t2.join();
    } catch (...) {
        t1.join();
        throw;
    }
    if (e1)
        std::rethrow_exception(e1);
    if (e2)
        std::rethrow_exception(e2);

    // A correction that is not finite would send the mount nowhere sensible.
    if (!std::isfinite(r1) || !std::isfinite(r2)) {
        MzLog("PaeAlgorithmTPS: the spline through %zu points is not finite; no correction applied",
              ps.xs.size());
        return p;
    }
    return {p.coord1 + r1, p.coord2 + r2};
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
