// The model in force is replaced (a sync on the server thread, the
// auto-alignment task, the pages) while the mount's task threads and the
// pages' timers convert with it. Every conversion must be the one a lone
// caller gets from one whole model, old or new.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "PointingRig.h"
#include "common/OnThreads.h"

using namespace Telk;
using namespace pointingtest;
using Telk::Test::onThreads;

namespace {

struct Case {
    U_ASTRO_COORD sky, current;  // a Go-To target and where the mount is
    U_ASTRO_COORD mount;         // an axis reading
};

struct ModelAnswers {
    std::vector<U_ASTRO_COORD> slewTo, toSky;
    int stars = 0;
};

const Case kCases[] = {
    {{deg(-40), deg(20)}, {deg(-120), deg(80)}, {deg(-100), deg(60)}},
    {{deg(30), deg(-10)}, {deg(-90), deg(90)}, {deg(-250), deg(120)}},
    {{deg(-150), deg(75)}, {deg(-20), deg(10)}, {deg(10), deg(-5)}},
    {{deg(100), deg(45)}, {deg(-200), deg(100)}, {deg(-45), deg(30)}},
};

ModelAnswers answersOf(PointingRig& r)
{
    ModelAnswers a;
    for (const Case& c : kCases) {
        a.slewTo.push_back(r.alignment->toMAAligned_SlewTo(c.sky, c.current));
        a.toSky.push_back(r.alignment->toHDObsv(c.mount));
    }
    a.stars = r.container->alignedStarCount();
    return a;
}

}  // namespace

struct TwoModels : PointingRig {
    ALIGNMENT_DATA one, three;
    SyncSamples oneSamples, threeSamples;
    ModelAnswers wantOne, wantThree;

    TwoModels() : PointingRig(at(48.0, -11.0))
    {
        perMount->initWithMount(kEqMount);
        // Far apart: a one-star fit and a tilted three-star one.
        one = modelWith(MountMode_::EQ, at(48.0, -11.0), rotation(1, deg(10)), arcmin(3));
        one.alignMethod = 1;
        three = modelWith(MountMode_::EQ, at(48.0, -11.0), rotation(0, deg(-12)), arcmin(-5), arcmin(20),
                          arcmin(-15));
        three.alignMethod = 3;
        oneSamples.samples = {{{0.1, 0.2}, {0.11, 0.21}, "Vega"}};
        oneSamples.alignIndexes = {0};
        threeSamples.samples = {{{0.1, 0.2}, {0.11, 0.21}, "Vega"}, {{-0.5, 0.9}, {-0.49, 0.91}, "Deneb"},
                                {{1.1, -0.3}, {1.12, -0.28}, "Altair"}};
        threeSamples.alignIndexes = {0, 1, 2};
        // Many syncs besides: copies take a while.
        for (int i = 0; i < 200; ++i)
            threeSamples.samples.push_back({{0.01 * i, 0.3}, {0.01 * i + 0.001, 0.31}, "sync " + std::to_string(i)});
        container->setAlignmentData(&one, SyncSamples(oneSamples));
        wantOne = answersOf(*this);
        container->setAlignmentData(&three, SyncSamples(threeSamples));
        wantThree = answersOf(*this);
    }

    // Runs `write(i)` over and over on one thread while `read(k, i)` runs
    // on each of `readers` others, at least `reads` times and until at
    // least `writes` writes are done.
    void whileWriting(const std::function<void(int)>& write, int writes, int readers, int reads,
                      const std::function<void(int, int)>& read)
    {
        std::atomic<int> running{readers}, written{0};
        onThreads(readers + 1, [&](int k) {
            if (k == 0) {
                for (int i = 0; running.load() > 0; ++i) {
                    write(i);
                    ++written;
                }
                return;
            }
            for (int i = 0; i < reads || written.load() < writes; ++i)
                read(k, i);
            --running;
        });
    }
};

TEST(ConcurrentModel, ConversionsWhileTheModelIsReplacedUseOneWholeModel)
{
    TwoModels r;
    std::atomic<long> wrong{0}, conversions{0};
    r.whileWriting([&](int i) { r.model->set(i % 2 ? r.one : r.three); }, 20000, 2, 20000, [&](int k, int i) {
        const size_t j = static_cast<size_t>(i + k) % std::size(kCases);
        const U_ASTRO_COORD m = r.alignment->toMAAligned_SlewTo(kCases[j].sky, kCases[j].current);
        const U_ASTRO_COORD s = r.alignment->toHDObsv(kCases[j].mount);
        wrong += m != r.wantOne.slewTo[j] && m != r.wantThree.slewTo[j];
        wrong += s != r.wantOne.toSky[j] && s != r.wantThree.toSky[j];
        conversions += 2;
    });
    EXPECT_EQ(wrong.load(), 0) << "of " << conversions.load() << " conversions";
}

TEST(ConcurrentModel, StoreReadersWhileWritersChangeItSeeOneWholeRecord)
{
    TwoModels r;
    std::atomic<long> wrong{0}, reads{0};
    r.whileWriting(
        [&](int i) {
            if (i % 2)
                r.container->setAlignmentData(&r.one, SyncSamples(r.oneSamples));
            else
                r.container->setAlignmentData(&r.three, SyncSamples(r.threeSamples));
        },
        1000, 2, 3000,
        [&](int k, int i) {
            if (k == 1) {
                // The pages' figures, and the mount's conversions.
                const int stars = r.container->alignedStarCount();
                wrong += stars != r.wantOne.stars && stars != r.wantThree.stars;
                const size_t j = static_cast<size_t>(i) % std::size(kCases);
                const U_ASTRO_COORD m = r.alignment->toMAAligned_SlewTo(kCases[j].sky, kCases[j].current);
                wrong += m != r.wantOne.slewTo[j] && m != r.wantThree.slewTo[j];
            } else {
                // What a model-sharing request sends: model and samples as one.
                const TransportAlignmentData tad = r.container->getTad();
                const bool isOne = tad.alignmentData == r.one && tad.samples == r.oneSamples;
                const bool isThree = tad.alignmentData == r.three && tad.samples == r.threeSamples;
                wrong += !isOne && !isThree;
                const SyncSamples s = r.container->syncSamples();
                wrong += !(s == r.oneSamples) && !(s == r.threeSamples);
            }
            ++reads;
        });
    EXPECT_EQ(wrong.load(), 0) << "of " << reads.load() << " reads";
}
