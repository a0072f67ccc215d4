#pragma once

// A sky made up by the test: a known pointing model (the truth: a tilted
// transform, ID, CH, NP), stars, and the axis readings that truth gives.
// Also used by the solver benchmark.
#include <cmath>
#include <memory>
#include <random>

#include "PointingTestSupport.h"
#include "astro/coords/CoordConversions.h"
#include "core/math/Angles.h"
#include "pointing/alignment/AlignStar_Ground.h"
#include "pointing/model/AlignSamplePair.h"
#include "pointing/model/Alignment.h"

namespace pointingtest {

class SyntheticSky {
public:
    SyntheticSky(Telk::MountMode_::E mode, const Telk::CLocation& place, const Telk::CMatrix& tilt, double id,
                 double ch, double np)
        : mode_(mode),
          place_(place),
          truth_(holderOf(modelWith(mode, place, tilt, id, ch, np))),
          alignment_(std::make_shared<Telk::Alignment>(truth_, nullptr))
    {
    }

    // A random truth: the transform tilted by up to maxTiltRad about each
    // axis, and the given terms.
    static SyntheticSky random(std::mt19937& rng, Telk::MountMode_::E mode, const Telk::CLocation& place, double id,
                               double ch, double np, double maxTiltRad = deg(2))
    {
        std::uniform_real_distribution<double> tilt(-maxTiltRad, maxTiltRad);
        Telk::CMatrix t = rotation(2, tilt(rng));
        t* rotation(1, tilt(rng));
        t* rotation(0, tilt(rng));
        return SyntheticSky(mode, place, t, id, ch, np);
    }

    const Telk::ALIGNMENT_DATA& truth() const { return truth_->value(); }
    Telk::MountMode_::E mode() const { return mode_; }

    // The reading of a star, on the pier side `side` (equatorial).
    Telk::AlignSamplePair sample(const Telk::U_ASTRO_COORD& haDec,
                                 Telk::FlippingMode_::E side = Telk::FlippingMode_::Auto) const
    {
        Telk::AlignSamplePair s;
        s.observed = haDec;
        s.axis = mode_ == Telk::MountMode_::AZ ? alignment_->HADecToMountCoord_Base(haDec, true)
                                               : alignment_->HADecToMountCoord_EQ(haDec, side, true);
        return s;
    }

    Telk::AlignStar_Ground ground(const Telk::U_ASTRO_COORD& haDec) const
    {
        const Telk::U_ASTRO_COORD azAlt = Telk::haDecToAzAlt(haDec, place_.latitudeRad);
        return {haDec.coord1, haDec.coord2, azAlt.coord1, azAlt.coord2};
    }

    // A random star above minAltRad.
    Telk::U_ASTRO_COORD randomStar(std::mt19937& rng, double minAltRad = deg(20), double maxAltRad = deg(80)) const
    {
        std::uniform_real_distribution<double> az(-kPi, kPi), u(std::sin(minAltRad), std::sin(maxAltRad));
        const Telk::U_ASTRO_COORD azAlt{az(rng), std::asin(u(rng))};
        return Telk::azAltToHADec(azAlt, place_.latitudeRad);
    }

    // How far off the sky (radians) a model puts a star the truth reads.
    double skyError(const Telk::ALIGNMENT_DATA& model, const Telk::U_ASTRO_COORD& haDec) const
    {
        Telk::Alignment a(holderOf(model), nullptr);
        const Telk::U_ASTRO_COORD back = a.toHDObsv(sample(haDec).axis);
        return chordAngle(back, haDec);
    }

    static double chordAngle(const Telk::U_ASTRO_COORD& p, const Telk::U_ASTRO_COORD& q)
    {
        const double dx = std::cos(p.coord2) * std::cos(p.coord1) - std::cos(q.coord2) * std::cos(q.coord1);
        const double dy = std::cos(p.coord2) * std::sin(p.coord1) - std::cos(q.coord2) * std::sin(q.coord1);
        const double dz = std::sin(p.coord2) - std::sin(q.coord2);
        return 2 * std::asin(std::min(1.0, std::sqrt(dx * dx + dy * dy + dz * dz) / 2));
    }

private:
    Telk::MountMode_::E mode_;
    Telk::CLocation place_;
    std::shared_ptr<Telk::Nullable<Telk::ALIGNMENT_DATA>> truth_;
    std::shared_ptr<Telk::Alignment> alignment_;
};

}  // namespace pointingtest
