/*
 * Tests the numerical inverse of forward, paeBackward and paeBackwardDetailed. It should recover
 * points for Off, Ex, In and TPS without logging a warning. When the target has no preimage, it
 * should stop at the closest point. A failed search should log the target in degrees with its code
 * and return its last point. An exception thrown by forward should reach the caller. Folding and
 * its subclasses are test algorithms whose backward is the solver itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "common/LogCapture.h"
#include "pointing/corrections/PAE.h"
#include "pointing/corrections/PaeAlgorithmEx.h"
#include "pointing/corrections/PaeAlgorithmIn.h"
#include "pointing/corrections/PaeAlgorithmTPS.h"
#include "pointing/corrections/PaeBackward.h"
#include "pointing/corrections/PaeSampleFixtures.h"

using namespace Telk;
using Telk::Test::LogCapture;
using Telk::Test::sampleList;
using Telk::Test::skySamples;

namespace {

// The failure test appends the target's coordinates in degrees, with six decimals, then " Code = "
// and the result code.
const char* kWarning = "Warning: PaeBackwardSolver::backward() failed. Input deg: {";

// forward squares the first axis: targets below zero have no preimage.
class Folding : public IPaeAlgorithm {
public:
    U_ASTRO_COORD forward(const U_ASTRO_COORD& p) const override { return {p.coord1 * p.coord1, p.coord2}; }
    // Routing backward through paeBackward makes every subclass test the solver through the
    // IPaeAlgorithm interface.
    U_ASTRO_COORD backward(const U_ASTRO_COORD& p) const override { return paeBackward(this, p); }
    void setParam(const std::unordered_map<std::string, std::string>&) override {}
};

class Throwing : public Folding {
public:
    // Keeps Folding's backward, so the solver runs against a forward that always throws.
    U_ASTRO_COORD forward(const U_ASTRO_COORD&) const override { throw std::runtime_error("no fit"); }
};

}  // namespace

TEST(PaeBackward, InvertsEveryAlgorithmsForward)
{
    auto list = sampleList(skySamples(30, 7));
    const std::shared_ptr<IPaeAlgorithm> algs[] = {
        std::make_shared<PAE::PaeAlgorithmOff>(),
        std::make_shared<PaeAlgorithmEx>(list),
        std::make_shared<PaeAlgorithmIn>(list),
        std::make_shared<PaeAlgorithmTPS>(list),
    };
    // Near samples, between them, near the poles of the second axis and on
    // both sides of the first axis' +-pi seam.
    const U_ASTRO_COORD points[] = {
        {list->samples()[3].x, list->samples()[3].y}, {0.4, -0.2}, {-1.9, 1.25}, {2.2, -1.2},
        {M_PI - 1e-4, 0.5}, {-M_PI, 0.5}, {-M_PI + 1e-4, -0.3},
    };
    // One capture spans all algorithms and points, so a warning from any of them fails the final
    // check.
    LogCapture log;
    for (size_t a = 0; a < std::size(algs); ++a) {
        for (const U_ASTRO_COORD& q : points) {
            const U_ASTRO_COORD t = algs[a]->forward(q);
            const PaeBackwardResult r = paeBackwardDetailed(algs[a].get(), t);
            // The answer must match q itself, not q moved by a turn, including the seam points and
            // -pi exactly.
            EXPECT_NEAR(r.point.coord1, q.coord1, 1e-9) << "algorithm " << a << " at " << q.coord1;
            EXPECT_NEAR(r.point.coord2, q.coord2, 1e-9) << "algorithm " << a << " at " << q.coord1;
        }
    }
    EXPECT_FALSE(log.contains(kWarning));
}

TEST(PaeBackward, NoPreimageEndsAtTheClosestPoint)
{
    Folding fold;
    // The closest forward gets to -0.25 is 0, at q1 = 0.
    const U_ASTRO_COORD r = fold.backward({-0.25, 0.3});
    EXPECT_NEAR(r.coord1, 0.0, 1e-4);
    EXPECT_NEAR(r.coord2, 0.3, 1e-9);
    // Both 0.5 and -0.5 map to 0.25. The solver is expected to return the positive one.
    EXPECT_NEAR(fold.backward({0.25, 0.3}).coord1, 0.5, 1e-9);  // the start point's side
}

TEST(PaeBackward, FailedSearchWarnsWithTheTargetInDegreesAndReturnsItsLastPoint)
{
    // forward is defined only for |q1| <= 0.5: every line search from the
    // start point runs into values that are not numbers.
    class Partial : public Folding {
    public:
        U_ASTRO_COORD forward(const U_ASTRO_COORD& p) const override
        {
            return std::abs(p.coord1) > 0.5 ? U_ASTRO_COORD{NAN, NAN} : U_ASTRO_COORD{3 * p.coord1, p.coord2};
        }
    } partial;
    LogCapture log;
    // The target pi/10 and -pi/20 radians is 18 and -9 degrees, as the log line at the next check
    // expects.
    const PaeBackwardResult r = paeBackwardDetailed(&partial, {M_PI / 10, -M_PI / 20});
    EXPECT_TRUE(r.code < 0 && r.code != -1000 && r.code != -1001) << r.code;
    EXPECT_TRUE(log.contains(std::string(kWarning) + "18.000000, -9.000000} Code = " + std::to_string(r.code)));
    // The returned point stays inside the region where Partial's forward is finite.
    EXPECT_LE(std::abs(r.point.coord1), 0.5);
    EXPECT_TRUE(std::isfinite(r.point.coord2));
}

TEST(PaeBackward, ForwardFailureReachesTheCaller)
{
    Throwing t;
    // paeBackward does not catch the exception; it reaches the caller unchanged.
    EXPECT_THROW(paeBackward(&t, {0.1, 0.2}), std::runtime_error);
}
