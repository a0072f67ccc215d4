#pragma once

#include <cstddef>
#include <vector>

#include "core/math/U_ASTRO_COORD.h"

namespace Telk {

// Right ascensions and declinations of date kept for placing them on the
// sky again and again (a catalogue list placed anew on every rebuild): the
// sine, cosine and tangent of each declination, which do not change with
// the time, are computed once, when the set is made.
class PreparedRaDec {
public:
    PreparedRaDec() = default;
    explicit PreparedRaDec(std::vector<U_ASTRO_COORD> raDec);

    std::size_t size() const { return raDec_.size(); }
    const U_ASTRO_COORD& raDec(std::size_t i) const { return raDec_[i]; }
    double sinDec(std::size_t i) const { return trig_[i].sinDec; }
    double cosDec(std::size_t i) const { return trig_[i].cosDec; }
    double tanDec(std::size_t i) const { return trig_[i].tanDec; }

private:
    struct Trig {
        double sinDec;
        double cosDec;
        double tanDec;
    };
    std::vector<U_ASTRO_COORD> raDec_;
    std::vector<Trig> trig_;
};

}  // namespace Telk
