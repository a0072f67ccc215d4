#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "pointing/corrections/IPaeAlgorithm.h"
#include "pointing/corrections/PaeSampleList.h"
#include "pointing/corrections/SampleDerived.h"

namespace Telk {

// The sample corrections dropped into a periodic grid of regions x regions
// cells over both axes, read back by bicubic interpolation. The grid and
// the cubics along the first axis are built on the first call after the
// samples or the region count changed, and then shared read-only by every
// caller. The inverse is numerical. Parameter: "regions" (default 24, from
// 2 to 360).
class PaeAlgorithmIn : public IPaeAlgorithm {
public:
    explicit PaeAlgorithmIn(std::shared_ptr<PaeSampleList> samples);
    PaeAlgorithmIn(const PaeAlgorithmIn&) = delete;
    PaeAlgorithmIn& operator=(const PaeAlgorithmIn&) = delete;

    U_ASTRO_COORD forward(const U_ASTRO_COORD& p) const override;
    U_ASTRO_COORD backward(const U_ASTRO_COORD& p) const override;
    // Throws std::out_of_range("regions") outside 2..360.
    void setParam(const std::unordered_map<std::string, std::string>& param) override;

private:
    using Cubic = std::array<double, 4>;
    struct Grid;

    std::shared_ptr<const Grid> grid() const;
    static U_ASTRO_COORD forwardOver(const Grid& g, const U_ASTRO_COORD& p);

    std::shared_ptr<PaeSampleList> samples_;
    std::atomic<std::uint32_t> regions_{24};
    SampleDerived<Grid> grid_;
};

}  // namespace Telk
