/*
 * Walks alignment choices one at a time over the stars that pass the single-star grade: ordered
 * triples, then ordered pairs, then single stars. Each step resumes from counters kept between
 * calls. reset() rebuilds the candidate list and may preset the counters to a choice the caller
 * already has, so the following next() continues just after it. values() gives the chosen stars as
 * positions in the vector handed to reset().
 */
#include "pointing/alignment/AlignIterator.h"

#include <algorithm>
#include <climits>

namespace Telk {

namespace {
// Clamped one below INT_MAX so the walk's ++ on a preset counter cannot overflow; an out-of-range
// preset then just carries over.
int position(std::size_t p) { return static_cast<int>(std::min<std::size_t>(p, INT_MAX - 1)); }
}  // namespace

AlignIterator::AlignIterator(std::shared_ptr<IAlignStarRater> rater, std::int8_t minimumQuality)
    : rater_(std::move(rater)), minimumQuality_(minimumQuality)
{
}

void AlignIterator::reset(const std::vector<AlignStar_Ground>& stars, const std::vector<std::size_t>* positions)
{
    candidates_.clear();
    // Each candidate keeps its position in stars, which is what values() reports, not its place
    // among the candidates.
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (passes(rater_->quality1(stars[i])))
            candidates_.push_back({stars[i], i});
    state_ = NotStarted;
    i0_ = i1_ = 0;
    i2_ = -1;
    j0_ = 0;
    j1_ = -1;
    k_ = -1;
    threeWalking_.reset();
    twoWalking_.reset();
    oneWalking_.reset();
    values_.clear();
    lastNextOk_.reset();
    // Without a preset the counters stand just before the first choice, so next() starts the full
    // walk.
    if (!positions)
        return;
    const std::vector<std::size_t>& p = *positions;
    switch (p.size()) {
    case 1:
        state_ = One;
        k_ = position(p[0]);
        oneWalking_ = true;
        break;
    case 2:
        state_ = Two;
        j0_ = position(p[0]);
        j1_ = position(p[1]);
        twoWalking_ = true;
        break;
    case 3:
        state_ = Three;
        i0_ = position(p[0]);
        i1_ = position(p[1]);
        i2_ = position(p[2]);
        threeWalking_ = true;
        break;
    // Any other preset length leaves the walk unstarted, yet values() still returns the preset
    // until next().
    default:
        break;
    }
    values_ = p;
    lastNextOk_ = true;
}

bool AlignIterator::next()
{
    bool ok = false;
    switch (state_) {
    case NotStarted:
        ok = enter3();
        break;
    case Three:
        ok = resume3();
        break;
    case Two:
        ok = resume2();
        break;
    case One:
        ok = enter1();
        break;
    }
    lastNextOk_ = ok;
    return ok;
}

bool AlignIterator::enter3()
{
    // Fewer than three candidates skip the triple walk; with none, next() returns false and the
    // state stays unstarted.
    if (count() >= 3)
        return resume3();
    if (count() == 2)
        return resume2();
    if (count() == 1)
        return resume1();
    return false;
}

bool AlignIterator::enter2() { return count() >= 2 ? resume2() : resume1(); }

bool AlignIterator::resume3()
{
    threeWalking_ = true;
    const int n = count();
    for (;;) {
        // Odometer: i2 fastest, i0 slowest. A preset choice may lie past
        // the candidates (it names samples, some of which may not pass):
        // it then carries over like an overflow.
        if (++i2_ >= n) {
            i2_ = 0;
            ++i1_;
        }
        if (i1_ >= n) {
            i1_ = 0;
            i2_ = 0;
            ++i0_;
        }
        if (i0_ >= n) {
            threeWalking_ = false;
            return enter2();
        }
        if (i2_ == 0) {
            // A new first pair: skip it whole when it does not pass.
            if (i1_ == i0_
                || !passes(rater_->quality2(candidates_[i0_].star, candidates_[i1_].star, 3))) {
                // Setting i2 to n - 1 makes the next ++ carry to the following pair. With three
                // candidates the walk first reaches (0,0), jumps, carries to (0,1), and rates only
                // i2 = 2 as a third star. Both orders of a pair are walked, since quality2 rates
                // its second star against its first.
                i2_ = n - 1;
                continue;
            }
        }
        if (i2_ != i0_ && i2_ != i1_
            && passes(rater_->quality3(candidates_[i0_].star, candidates_[i1_].star, candidates_[i2_].star))) {
            state_ = Three;
            values_ = {candidates_[i0_].index, candidates_[i1_].index, candidates_[i2_].index};
            return true;
        }
    }
}

bool AlignIterator::resume2()
{
    twoWalking_ = true;
    const int n = count();
    for (;;) {
        if (++j1_ >= n) {
            j1_ = 0;
            ++j0_;
        }
        if (j0_ >= n) {
            twoWalking_ = false;
            return resume1();
        }
        if (j0_ != j1_ && passes(rater_->quality2(candidates_[j0_].star, candidates_[j1_].star, 2))) {
            state_ = Two;
            values_ = {candidates_[j0_].index, candidates_[j1_].index};
            return true;
        }
    }
}

bool AlignIterator::resume1()
{
    // After the last single star, every later call returns false until reset().
    if (k_ + 1 < count()) {
        ++k_;
        state_ = One;
        oneWalking_ = true;
        values_ = {candidates_[k_].index};
        return true;
    }
    oneWalking_ = false;
    return false;
}

}  // namespace Telk
