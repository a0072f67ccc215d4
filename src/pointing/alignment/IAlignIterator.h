#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "pointing/alignment/AlignStar_Ground.h"

namespace Telk {

// Walks the acceptable star choices of a star list: every ordered three-star
// choice, then every ordered pair, then every single star, each rated at
// least minimumQuality.
class IAlignIterator {
public:
    virtual ~IAlignIterator() = default;
    virtual std::int8_t minimumQuality() = 0;
    virtual void setMinimumQuality(std::int8_t q) = 0;
    // A new walk over stars; with positions (1 to 3), the walk goes on from
    // that choice.
    virtual void reset(const std::vector<AlignStar_Ground>& stars, const std::vector<std::size_t>* positions) = 0;
    // Advances to the next acceptable choice; false when there is none left.
    virtual bool next() = 0;
    // "Read null Nullable" before any next() or preset reset().
    virtual bool lastNextOk() = 0;
    // Indexes, in the list given to reset, of the current choice.
    virtual std::vector<std::size_t> values() = 0;
};

}  // namespace Telk
