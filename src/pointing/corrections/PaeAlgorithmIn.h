#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "pointing/corrections/IPaeAlgorithm.h"
#include "pointing/corrections/PaeSampleList.h"

namespace Telk {

// The sample corrections dropped into a periodic grid of regions x regions
// cells over both axes, read back by bicubic interpolation. The grid and
// the cubics along the first axis are built lazily and kept until the
// samples change. The inverse is numerical. Parameter: "regions" (default
// 24, from 2 to 360).
class PaeAlgorithmIn : public IPaeAlgorithm {
public:
    explicit PaeAlgorithmIn(std::shared_ptr<PaeSampleList> samples);
    ~PaeAlgorithmIn() override;
    PaeAlgorithmIn(const PaeAlgorithmIn&) = delete;
    PaeAlgorithmIn& operator=(const PaeAlgorithmIn&) = delete;

    U_ASTRO_COORD forward(const U_ASTRO_COORD& p) const override;
    U_ASTRO_COORD backward(const U_ASTRO_COORD& p) const override;
    // Throws std::out_of_range("regions") outside 2..360.
    void setParam(const std::unordered_map<std::string, std::string>& param) override;

    // Rebuilds the grid when the samples or the region count changed.
    void updateCache() const;

private:
    using Cubic = std::array<double, 4>;
    const Cubic& columnCubic(std::uint32_t i0, std::uint32_t j, int component) const;

    std::shared_ptr<PaeSampleList> samples_;
    CallbackList<void()>::Handle listener_ = 0;
    std::uint32_t regions_ = 24;
    // Cleared by the sample list's listener, which may run on another thread.
    mutable std::atomic<bool> cacheValid_{false};
    // Cell i * regions + j: the correction (d1, d2) of the last sample in it.
    mutable std::vector<std::pair<double, double>> grid_;
    // Entry 2 * cell + component: the cubic along the first axis through the
    // four cells starting at that cell; NaN in front until fitted.
    mutable std::vector<Cubic> cubics_;
};

}  // namespace Telk
