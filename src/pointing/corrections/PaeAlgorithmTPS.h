#pragma once

#include <memory>
#include <vector>

#include "pointing/corrections/IPaeAlgorithm.h"
#include "pointing/corrections/PaeSampleList.h"
#include "pointing/corrections/SampleDerived.h"

namespace Telk {

// One thin-plate spline per correction component through the samples, with
// zero-correction anchors pi and 2pi away from zero on each axis. backward
// fits the samples as seen from the corrected side, so it is the inverse
// only approximately. Each side is fitted once per sample set, on the first
// call that needs it (both components through one factorisation), and the
// fit is then shared read-only by every caller on every thread.
class PaeAlgorithmTPS : public IPaeAlgorithm {
public:
    explicit PaeAlgorithmTPS(std::shared_ptr<PaeSampleList> samples);

    U_ASTRO_COORD forward(const U_ASTRO_COORD& p) const override;
    U_ASTRO_COORD backward(const U_ASTRO_COORD& p) const override;
    // Nothing to tune.
    void setParam(const std::unordered_map<std::string, std::string>& param) override;

    // The points both splines go through: positions and the two corrections.
    struct PointSet {
        std::vector<double> xs, ys, d1s, d2s;
    };
    // The samples plus the anchors they leave free; on the corrected side
    // each position is moved by its correction and the correction negated.
    // Points that coincide are merged into one with the mean correction, as
    // the spline cannot pass through two values at one place. Empty when
    // there are no samples.
    static PointSet pointSet(const std::vector<PaeSample>& samples, bool correctedSide);

private:
    struct Fit;

    U_ASTRO_COORD correct(const U_ASTRO_COORD& p, bool correctedSide) const;

    std::shared_ptr<PaeSampleList> samples_;
    // The forward side's fit and the corrected side's.
    SampleDerived<Fit> fits_[2];
};

}  // namespace Telk
