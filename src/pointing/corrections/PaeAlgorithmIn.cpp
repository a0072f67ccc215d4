#include "pointing/corrections/PaeAlgorithmIn.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/Angles.h"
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

PaeAlgorithmIn::PaeAlgorithmIn(std::shared_ptr<PaeSampleList> samples) : samples_(std::move(samples))
{
    setParam({});
    listener_ = samples_->changed.append([this] { cacheValid_ = false; });
}

PaeAlgorithmIn::~PaeAlgorithmIn()
{
    samples_->changed.remove(listener_);
}

void PaeAlgorithmIn::setParam(const std::unordered_map<std::string, std::string>& param)
{
    const auto it = param.find("regions");
    const int n = it == param.end() ? 24 : std::stoi(it->second);
    if (n < 2 || n > 360)
        throw std::out_of_range("regions");
    regions_ = static_cast<std::uint32_t>(n);
    cacheValid_ = false;
}

void PaeAlgorithmIn::updateCache() const
{
    if (cacheValid_)
        return;
    const std::uint32_t n = regions_;
    const double step = 2 * M_PI / n;
    grid_.assign(static_cast<size_t>(n) * n, {0.0, 0.0});
    for (const PaeSample& s : samples_->samples()) {
        // A sample with no finite position has no cell.
        if (!std::isfinite(s.x) || !std::isfinite(s.y))
            continue;
        const std::uint32_t i = cellOf(NormalizedRad0_2PI(s.x + step / 2), step, n);
        const std::uint32_t j = cellOf(NormalizedRad0_2PI(s.y - M_PI / 2 + step / 2), step, n);
        grid_[static_cast<size_t>(i) * n + j] = {s.d1, s.d2};
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    cubics_.assign(2 * static_cast<size_t>(n) * n, Cubic{nan, nan, nan, nan});
    cacheValid_ = true;
}

const PaeAlgorithmIn::Cubic& PaeAlgorithmIn::columnCubic(std::uint32_t i0, std::uint32_t j, int component) const
{
    const std::uint32_t n = regions_;
    Cubic& c = cubics_[2 * (static_cast<size_t>(i0) * n + j) + component];
    if (std::isnan(c[0])) {
        const double step = 2 * M_PI / n;
        const double x[4] = {0, step, 2 * step, 3 * step};
        double y[4];
        for (std::uint32_t m = 0; m < 4; ++m) {
            const auto& cell = grid_[static_cast<size_t>((i0 + m) % n) * n + j];
            y[m] = component == 0 ? cell.first : cell.second;
        }
        findCubicCoeff(x, y, c.data());
    }
    return c;
}

U_ASTRO_COORD PaeAlgorithmIn::forward(const U_ASTRO_COORD& p) const
{
    // No cell holds a position that is not finite.
    if (!std::isfinite(p.coord1) || !std::isfinite(p.coord2))
        return p;
    updateCache();
    const std::uint32_t n = regions_;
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
            v[k] = cubicAt(columnCubic(i0, (j0 + k) % n, component).data(), tx);
        double c[4];
        findCubicCoeff(x, v, c);
        corr[component] = cubicAt(c, ty);
    }
    return {p.coord1 + corr[0], p.coord2 + corr[1]};
}

U_ASTRO_COORD PaeAlgorithmIn::backward(const U_ASTRO_COORD& p) const
{
    return paeBackward(this, p);
}

}  // namespace Telk
