#include "pointing/corrections/PaeAlgorithmIn.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/math/Angles.h"
#include "pointing/corrections/FindCubicCoeff.h"
#include "pointing/corrections/PaeBackward.h"

namespace Telk {

namespace {

// The cell index of an angle already reduced to [0, 2pi), modulo n.
std::uint32_t cellOf(double reduced, double step, std::uint32_t n)
{
    const auto i = static_cast<std::int64_t>(std::trunc(reduced / step)) % static_cast<std::int64_t>(n);
    return static_cast<std::uint32_t>(i < 0 ? i + n : i);
}

}  // namespace

struct PaeAlgorithmIn::Grid {
    std::uint32_t regions = 0;
    // Cell i * regions + j: the correction (d1, d2) of the last sample in it.
    std::vector<std::pair<double, double>> cells;
    // Entry 2 * cell + component: the cubic along the first axis through the
    // four cells starting at that cell.
    std::vector<Cubic> cubics;

    Grid(const std::vector<PaeSample>& samples, std::uint32_t n) : regions(n)
    {
        const double step = 2 * M_PI / n;
        cells.assign(static_cast<size_t>(n) * n, {0.0, 0.0});
        for (const PaeSample& s : samples) {
            // A sample with no finite position has no cell.
            if (!std::isfinite(s.x) || !std::isfinite(s.y))
                continue;
            const std::uint32_t i = cellOf(NormalizedRad0_2PI(s.x + step / 2), step, n);
            const std::uint32_t j = cellOf(NormalizedRad0_2PI(s.y - M_PI / 2 + step / 2), step, n);
            cells[static_cast<size_t>(i) * n + j] = {s.d1, s.d2};
        }
        // All cubics at once: a grid shared between threads is never written
        // again.
        const double x[4] = {0, step, 2 * step, 3 * step};
        cubics.resize(2 * static_cast<size_t>(n) * n);
        for (std::uint32_t i0 = 0; i0 < n; ++i0)
            for (std::uint32_t j = 0; j < n; ++j)
                for (int component = 0; component < 2; ++component) {
                    double y[4];
                    for (std::uint32_t m = 0; m < 4; ++m) {
                        const auto& cell = cells[static_cast<size_t>((i0 + m) % n) * n + j];
                        y[m] = component == 0 ? cell.first : cell.second;
                    }
                    findCubicCoeff(x, y, cubics[2 * (static_cast<size_t>(i0) * n + j) + component].data());
                }
    }

    const Cubic& columnCubic(std::uint32_t i0, std::uint32_t j, int component) const
    {
        return cubics[2 * (static_cast<size_t>(i0) * regions + j) + component];
    }
};

PaeAlgorithmIn::PaeAlgorithmIn(std::shared_ptr<PaeSampleList> samples) : samples_(std::move(samples))
{
    setParam({});
}

void PaeAlgorithmIn::setParam(const std::unordered_map<std::string, std::string>& param)
{
    const auto it = param.find("regions");
    const int n = it == param.end() ? 24 : std::stoi(it->second);
    if (n < 2 || n > 360)
        throw std::out_of_range("regions");
    regions_ = static_cast<std::uint32_t>(n);
}

std::shared_ptr<const PaeAlgorithmIn::Grid> PaeAlgorithmIn::grid() const
{
    const std::uint32_t n = regions_;
    return grid_.get(
        *samples_, [n](const PaeSampleList::Snapshot& s) { return std::make_shared<const Grid>(s.samples, n); },
        [n](const Grid& g) { return g.regions == n; });
}

U_ASTRO_COORD PaeAlgorithmIn::forwardOver(const Grid& g, const U_ASTRO_COORD& p)
{
    // No cell holds a position that is not finite.
    if (!std::isfinite(p.coord1) || !std::isfinite(p.coord2))
        return p;
    const std::uint32_t n = g.regions;
    const double step = 2 * M_PI / n;
    // The four cells around p on each axis, p between the middle two.
    const std::uint32_t i0 = cellOf(NormalizedRad0_2PI(p.coord1 - step), step, n);
    const std::uint32_t j0 = cellOf(NormalizedRad0_2PI(p.coord2 - M_PI / 2 - step), step, n);
    const double x[4] = {0, step, 2 * step, 3 * step};
    const double tx = NormalizedRad0_2PI(p.coord1 - i0 * step);
    const double ty = NormalizedRad0_2PI(p.coord2 - M_PI / 2 - j0 * step);
    double corr[2];
    for (int component = 0; component < 2; ++component) {
        double v[4];
        for (std::uint32_t k = 0; k < 4; ++k)
            v[k] = cubicAt(g.columnCubic(i0, (j0 + k) % n, component).data(), tx);
        double c[4];
        findCubicCoeff(x, v, c);
        corr[component] = cubicAt(c, ty);
    }
    return {p.coord1 + corr[0], p.coord2 + corr[1]};
}

U_ASTRO_COORD PaeAlgorithmIn::forward(const U_ASTRO_COORD& p) const
{
    if (!std::isfinite(p.coord1) || !std::isfinite(p.coord2))
        return p;
    return forwardOver(*grid(), p);
}

U_ASTRO_COORD PaeAlgorithmIn::backward(const U_ASTRO_COORD& p) const
{
    // One grid for the whole inverse.
    const std::shared_ptr<const Grid> g = grid();
    const Grid& held = *g;
    return paeBackward([&held](const U_ASTRO_COORD& q) { return forwardOver(held, q); }, p);
}

}  // namespace Telk
