#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "pointing/alignment/AlignIterator.h"

using namespace Telk;

namespace {

// Stars are told apart by their HA (0, 1, 2, ...); the ratings come from
// the test's functions.
class ScriptedRater : public IAlignStarRater {
public:
    std::function<int(int)> one = [](int) { return 5; };
    std::function<int(int, int, int)> two = [](int, int, int) { return 5; };
    std::function<int(int, int, int)> three = [](int, int, int) { return 5; };

    std::uint8_t quality1(const AlignStar_Ground& s) override { return std::uint8_t(one(id(s))); }
    std::uint8_t quality2(const AlignStar_Ground& a, const AlignStar_Ground& b, int n) override
    {
        return std::uint8_t(two(id(a), id(b), n));
    }
    std::uint8_t quality3(const AlignStar_Ground& a, const AlignStar_Ground& b, const AlignStar_Ground& c) override
    {
        return std::uint8_t(three(id(a), id(b), id(c)));
    }

private:
    static int id(const AlignStar_Ground& s) { return int(s.HA); }
};

std::vector<AlignStar_Ground> stars(int n)
{
    std::vector<AlignStar_Ground> v;
    for (int i = 0; i < n; ++i)
        v.push_back({double(i), 0, 0, 0});
    return v;
}

using Walk = std::vector<std::vector<std::size_t>>;

Walk walk(IAlignIterator& it)
{
    Walk out;
    while (it.next())
        out.push_back(it.values());
    return out;
}

}  // namespace

TEST(AlignIterator, NoCandidates)
{
    auto rater = std::make_shared<ScriptedRater>();
    rater->one = [](int) { return 3; };
    AlignIterator it(rater);
    EXPECT_THROW(it.lastNextOk(), std::logic_error);
    it.reset(stars(4), nullptr);
    EXPECT_FALSE(it.next());
    EXPECT_FALSE(it.lastNextOk());
    EXPECT_TRUE(it.values().empty());
}

TEST(AlignIterator, TwoCandidatesWalkPairsBothWaysThenSingles)
{
    auto rater = std::make_shared<ScriptedRater>();
    rater->one = [](int s) { return s == 1 ? 0 : 5; };  // star 1 is not a candidate
    std::vector<std::pair<int, int>> ratedPairs;
    rater->two = [&](int a, int b, int n) {
        ratedPairs.push_back({a, b});
        EXPECT_EQ(n, 2);
        return 5;
    };
    AlignIterator it(rater);
    it.reset(stars(3), nullptr);
    EXPECT_EQ(walk(it), (Walk{{0, 2}, {2, 0}, {0}, {2}}));
    EXPECT_EQ(ratedPairs, (std::vector<std::pair<int, int>>{{0, 2}, {2, 0}}));
    EXPECT_FALSE(it.next());  // stays exhausted until the next reset
}

TEST(AlignIterator, TriplesNeedTheirFirstPairToPassForThreeStars)
{
    auto rater = std::make_shared<ScriptedRater>();
    // As a pair for three stars only (0, 1) passes; as a pair for two,
    // every pair; a triple passes when its third star is 2.
    rater->two = [](int a, int b, int n) { return n == 2 || (a == 0 && b == 1) ? 5 : 0; };
    rater->three = [](int, int, int c) { return c == 2 ? 4 : 1; };
    AlignIterator it(rater);
    it.reset(stars(3), nullptr);
    const Walk w = walk(it);
    ASSERT_EQ(w.size(), 1u + 6u + 3u);
    EXPECT_EQ(w[0], (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(w[1], (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(w[6], (std::vector<std::size_t>{2, 1}));
    EXPECT_EQ(w[7], (std::vector<std::size_t>{0}));

    // The threshold counts: at 5 the triple (rated 4) is not offered.
    it.setMinimumQuality(5);
    it.reset(stars(3), nullptr);
    ASSERT_TRUE(it.next());
    EXPECT_EQ(it.values().size(), 2u);
}

TEST(AlignIterator, PresetContinuesFromTheGivenChoice)
{
    auto rater = std::make_shared<ScriptedRater>();
    AlignIterator it(rater);
    const std::vector<std::size_t> pair{1, 2};
    it.reset(stars(3), &pair);
    EXPECT_TRUE(it.lastNextOk());
    EXPECT_EQ(it.values(), pair);
    ASSERT_TRUE(it.next());
    EXPECT_EQ(it.values(), (std::vector<std::size_t>{2, 0}));

    // A preset past the candidates (samples that do not pass) runs out
    // cleanly into the next stage.
    const std::vector<std::size_t> far{7, 8, 9};
    it.reset(stars(3), &far);
    ASSERT_TRUE(it.next());
    EXPECT_EQ(it.values().size(), 2u);

    const std::vector<std::size_t> four{0, 1, 2, 3};
    it.reset(stars(4), &four);
    EXPECT_EQ(it.values(), four);
    ASSERT_TRUE(it.next());
    EXPECT_EQ(it.values().size(), 3u);  // from the start of the walk
}
