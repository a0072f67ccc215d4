#pragma once

// The solver over a rig whose mount is adopted, with a fixed clock, and
// star choices made the way the system makes them (by the rater).
#include <memory>
#include <random>
#include <vector>

#include "PointingRig.h"
#include "SyntheticSky.h"
#include "core/time/IClock.h"
#include "pointing/alignment/AlignStarRater.h"
#include "pointing/alignment/Aligner.h"
#include "pointing/alignment/MountModeContainer.h"

namespace pointingtest {

class FixedClock : public Telk::IClock {
public:
    long long unixMs() const override { return 1700000000000LL; }
};

struct AlignerRig : PointingRig {
    std::shared_ptr<Telk::Aligner> aligner;
    std::shared_ptr<Telk::AlignStarRater> rater;

    explicit AlignerRig(Telk::MountMode_::E mode, const Telk::CLocation& here = at(40.0))
        : PointingRig(here)
    {
        perMount->initWithMount(mode == Telk::MountMode_::AZ ? kAzMount : kEqMount);
        aligner = std::make_shared<Telk::Aligner>(container, perMount, location, std::make_shared<FixedClock>());
        rater = std::make_shared<Telk::AlignStarRater>(std::make_shared<Telk::MountModeContainer>(perMount));
    }

    // CH and NP of the model in force (kept by one- and two-star solves).
    void setCurrentTerms(double ch, double np)
    {
        container->setChAmin(ch / kPi * 180 * 60);
        container->setNpAmin(np / kPi * 180 * 60);
    }

    // Stars as the alignment procedure would offer them: each pair rated 4
    // or more for the planned star count, the third rated 4 or more.
    std::vector<Telk::U_ASTRO_COORD> chooseStars(std::mt19937& rng, const SyntheticSky& sky, int count)
    {
        for (;;) {
            std::vector<Telk::U_ASTRO_COORD> stars;
            for (int i = 0; i < count; ++i)
                stars.push_back(sky.randomStar(rng));
            std::vector<Telk::AlignStar_Ground> g;
            for (const auto& s : stars)
                g.push_back(sky.ground(s));
            bool ok = true;
            for (const auto& s : g)
                ok = ok && rater->quality1(s) >= 4;
            if (count >= 2)
                ok = ok && rater->quality2(g[0], g[1], count) >= 4;
            if (count == 3)
                ok = ok && rater->quality3(g[0], g[1], g[2]) >= 4;
            if (ok)
                return stars;
        }
    }
};

}  // namespace pointingtest
