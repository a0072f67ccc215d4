// The corrections are called at once from the pages' timer (position reads)
// and from the mount's task threads (Go-To, altazimuth tracking), while a
// sync may rewrite the samples. Every answer must be the one a lone caller
// gets from one whole sample set.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "common/OnThreads.h"
#include "pointing/corrections/PaeAlgorithmEx.h"
#include "pointing/corrections/PaeAlgorithmIn.h"
#include "pointing/corrections/PaeAlgorithmTPS.h"
#include "pointing/corrections/PaeSampleFixtures.h"

using namespace Telk;
using Telk::Test::onThreads;
using Telk::Test::sampleList;
using Telk::Test::skySamples;

namespace {

using Make = std::function<std::shared_ptr<IPaeAlgorithm>(std::shared_ptr<PaeSampleList>)>;

struct Algorithm {
    const char* name;
    Make make;
    // Calls per thread: the spline is slow to fit before the fit is shared.
    int forwardCalls;
    int backwardCalls;
};

const Algorithm kAlgorithms[] = {
    {"Ex", [](auto l) { return std::make_shared<PaeAlgorithmEx>(l); }, 20000, 400},
    {"In", [](auto l) { return std::make_shared<PaeAlgorithmIn>(l); }, 20000, 400},
    {"TPS", [](auto l) { return std::make_shared<PaeAlgorithmTPS>(l); }, 300, 300},
};

// Query points all over the sky and on both sides of the first axis' seam.
std::vector<U_ASTRO_COORD> queryPoints()
{
    std::mt19937 gen(99);
    std::uniform_real_distribution<double> ax1(-M_PI, M_PI), ax2(-1.25, 1.25);
    std::vector<U_ASTRO_COORD> v{{M_PI - 1e-4, 0.3}, {-M_PI + 1e-4, -0.4}};
    while (v.size() < 48)
        v.push_back({ax1(gen), ax2(gen)});
    return v;
}

struct Answers {
    std::vector<U_ASTRO_COORD> forward, backward;
};

// What a lone caller gets from a fresh algorithm over these samples.
Answers loneAnswers(const Make& make, const std::vector<PaeSample>& samples, const std::vector<U_ASTRO_COORD>& points)
{
    const auto alg = make(sampleList(samples));
    Answers a;
    for (const U_ASTRO_COORD& p : points) {
        a.forward.push_back(alg->forward(p));
        a.backward.push_back(alg->backward(p));
    }
    return a;
}

}  // namespace

TEST(ConcurrentCorrection, TwoCallersGetTheLoneCallersAnswers)
{
    const std::vector<U_ASTRO_COORD> points = queryPoints();
    const std::vector<PaeSample> samples = skySamples(60, 5);
    for (const Algorithm& alg : kAlgorithms) {
        const Answers want = loneAnswers(alg.make, samples, points);
        // Several fresh objects: the first calls of both threads meet a
        // correction that has prepared nothing yet.
        for (int round = 0; round < 4; ++round) {
            const auto shared = alg.make(sampleList(samples));
            std::atomic<long> wrongForward{0}, wrongBackward{0};
            onThreads(2, [&](int k) {
                for (int i = 0; i < alg.forwardCalls; ++i) {
                    const size_t j = static_cast<size_t>(i * 7 + k) % points.size();
                    if (shared->forward(points[j]) != want.forward[j])
                        ++wrongForward;
                }
                for (int i = 0; i < alg.backwardCalls; ++i) {
                    const size_t j = static_cast<size_t>(i * 5 + k) % points.size();
                    if (shared->backward(points[j]) != want.backward[j])
                        ++wrongBackward;
                }
            });
            EXPECT_EQ(wrongForward.load(), 0) << alg.name << " round " << round;
            EXPECT_EQ(wrongBackward.load(), 0) << alg.name << " round " << round;
        }
    }
}

TEST(ConcurrentCorrection, CallersDuringRewritesSeeOneWholeSampleSet)
{
    const std::vector<U_ASTRO_COORD> points = queryPoints();
    const std::vector<PaeSample> a = skySamples(40, 21), b = skySamples(55, 22);
    for (const Algorithm& alg : kAlgorithms) {
        const Answers wantA = loneAnswers(alg.make, a, points);
        const Answers wantB = loneAnswers(alg.make, b, points);
        const auto list = sampleList(a);
        const auto shared = alg.make(list);
        std::atomic<bool> readersDone{false};
        std::atomic<long> wrong{0}, calls{0};
        onThreads(3, [&](int k) {
            if (k == 0) {
                // The sync manager's rewrites, as fast as they come.
                for (int i = 0; !readersDone.load(); ++i)
                    list->write(std::vector<PaeSample>(i % 2 ? a : b));
                return;
            }
            const int n = alg.backwardCalls;
            for (int i = 0; i < n; ++i) {
                const size_t j = static_cast<size_t>(i * 3 + k) % points.size();
                const U_ASTRO_COORD f = shared->forward(points[j]);
                const U_ASTRO_COORD r = shared->backward(points[j]);
                wrong += f != wantA.forward[j] && f != wantB.forward[j];
                wrong += r != wantA.backward[j] && r != wantB.backward[j];
                calls += 2;
            }
            if (k == 1)
                readersDone = true;
        });
        EXPECT_EQ(wrong.load(), 0) << alg.name << ": " << wrong.load() << " of " << calls.load()
                                   << " answers from neither sample set";
    }
}
