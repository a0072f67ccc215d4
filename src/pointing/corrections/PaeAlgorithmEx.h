#pragma once

#include <memory>
#include <vector>

#include "pointing/corrections/IPaeAlgorithm.h"
#include "pointing/corrections/PaeSampleList.h"

namespace Telk {

// Inverse-distance weighting of the sample corrections, each faded out by a
// cubic ease with the distance from its sample. The inverse is numerical.
// Parameters: "rangeDeg" (default 90), "easeInner" (0.57), "easeOuter" (0.11).
class PaeAlgorithmEx : public IPaeAlgorithm {
public:
    explicit PaeAlgorithmEx(std::shared_ptr<PaeSampleList> samples);

    U_ASTRO_COORD forward(const U_ASTRO_COORD& p) const override;
    U_ASTRO_COORD backward(const U_ASTRO_COORD& p) const override;
    // Throws std::out_of_range naming the key of a value outside its range;
    // the previous parameters stay then.
    void setParam(const std::unordered_map<std::string, std::string>& param) override;

    // The ease at s: 1 at 0 falling to 0 at the range, 0 beyond. s is the
    // squared distance to the sample (rad^2) while the range is in radians,
    // so with the default range the fade ends about 72 degrees out.
    double influence(double s) const;

private:
    U_ASTRO_COORD forwardOver(const std::vector<PaeSample>& samples, const U_ASTRO_COORD& p) const;

    std::shared_ptr<PaeSampleList> samples_;
    double ease_[4] = {0, 0, 0, 0};
    double range_ = 0;
};

}  // namespace Telk
