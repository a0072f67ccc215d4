#pragma once

#include <memory>

#include "core/values/Nullable.h"
#include "pointing/alignment/IAlignIterator.h"
#include "pointing/alignment/IAlignStarRater.h"

namespace Telk {

// The walk is fixed: all three-star choices (first two stars rated as a
// pair for three stars, then the third), then pairs, then single stars;
// after the single stars next() answers false until the next reset().
class AlignIterator : public IAlignIterator {
public:
    explicit AlignIterator(std::shared_ptr<IAlignStarRater> rater, std::int8_t minimumQuality = 4);

    std::int8_t minimumQuality() override { return minimumQuality_; }
    void setMinimumQuality(std::int8_t q) override { minimumQuality_ = q; }
    void reset(const std::vector<AlignStar_Ground>& stars, const std::vector<std::size_t>* positions) override;
    bool next() override;
    bool lastNextOk() override { return lastNextOk_.value(); }
    std::vector<std::size_t> values() override { return values_; }

private:
    struct Candidate {
        AlignStar_Ground star;
        std::size_t index;
    };
    enum State { NotStarted = 0, Three = 1, Two = 2, One = 3 };

    bool enter3();
    bool enter2();
    bool enter1() { return resume1(); }
    bool resume3();
    bool resume2();
    bool resume1();
    bool passes(std::uint8_t quality) const { return static_cast<int>(quality) >= minimumQuality_; }
    int count() const { return static_cast<int>(candidates_.size()); }

    std::shared_ptr<IAlignStarRater> rater_;
    std::int8_t minimumQuality_;
    std::vector<Candidate> candidates_;
    State state_ = NotStarted;
    int i0_ = 0, i1_ = 0, i2_ = -1;
    int j0_ = 0, j1_ = -1;
    int k_ = -1;
    Nullable<bool> threeWalking_, twoWalking_, oneWalking_;
    std::vector<std::size_t> values_;
    Nullable<bool> lastNextOk_;
};

}  // namespace Telk
