#pragma once

#include <cstdint>

#include "pointing/alignment/AlignStar_Ground.h"

namespace Telk {

// How useful a star, a pair or a triple is for the 1-, 2- and 3-star
// solutions: 0 (unusable) to 5 (best).
class IAlignStarRater {
public:
    virtual ~IAlignStarRater() = default;
    virtual std::uint8_t quality1(const AlignStar_Ground& s) = 0;
    // starCount: the planned number of stars (2 or 3).
    virtual std::uint8_t quality2(const AlignStar_Ground& s1, const AlignStar_Ground& s2, int starCount) = 0;
    virtual std::uint8_t quality3(const AlignStar_Ground& s1, const AlignStar_Ground& s2,
                                  const AlignStar_Ground& s3) = 0;
};

}  // namespace Telk
