#pragma once

#include <cmath>
#include <memory>
#include <vector>

#include "astro/coords/AstroCalc.h"
#include "astro/location/Location2.h"
#include "common/MemoryKVStore.h"
#include "common/TestAngles.h"
#include "core/time/AstroClock.h"
#include "core/math/Angles.h"
#include "link/fakes/FakeTime.h"
#include "pointing/corrections/PAE.h"
#include "pointing/model/Alignment.h"
#include "pointing/model/DefaultAlignmentData.h"

namespace Telk::MountTest {

// The sky side of a mount task in the time of a fake clock: the site, the
// coordinate calculator, the pointing model of a mount set up by the book
// for the mode, and the pointing correction (none unless a correction
// algorithm is given).
struct SkyRig {
    static constexpr double kDeg = Test::Angles::kDeg;

    SkyRig(MountMode_::E mode, double latitudeDeg, std::shared_ptr<MotionTest::FakeClock> fakeClock,
           std::shared_ptr<IPaeAlgorithm> correction = nullptr)
        : clock(std::move(fakeClock)), mode(mode)
    {
        CLocation l;
        l.latitudeRad = latitudeDeg * kDeg;
        l.longitudeRad = -10.0 * kDeg;
        location->setLocation(l);
        *model = DefaultAlignmentData::makeDefault(mode, l);
        std::vector<std::shared_ptr<IPaeAlgorithm>> algorithms;
        if (correction)
            algorithms.push_back(std::move(correction));
        pae = std::make_shared<PAE>(algorithms);
    }

    // Right ascension and declination of date of the point at this observed
    // hour angle and declination now.
    U_ASTRO_COORD rdNowAt(double haRad, double decRad) const
    {
        return astroCalc->calcCoord(AstroCoord{{haRad, decRad}, HDObsv}, RDJNow).coord;
    }
    // The observed hour angle and declination the mount points at with its
    // axes here.
    U_ASTRO_COORD pointingOf(const U_ASTRO_COORD& axes) const
    {
        return alignment->toHDObsv(pae->getMAAligned(axes));
    }
    // The axes that point at an observed hour angle and declination.
    U_ASTRO_COORD axesFor(const U_ASTRO_COORD& hdObsv, const U_ASTRO_COORD& current) const
    {
        return pae->getMountAxis(alignment->toMAAligned_SlewTo(hdObsv, current));
    }
    // How far (radians) the axes point from a star given in RA/Dec of date.
    double separationFromStar(const U_ASTRO_COORD& axes, const U_ASTRO_COORD& rdNow) const
    {
        return angularSeparation(pointingOf(axes), astroCalc->calcCoord(AstroCoord{rdNow, RDJNow}, HDObsv).coord);
    }

    std::shared_ptr<MotionTest::FakeClock> clock;
    MountMode_::E mode;
    std::shared_ptr<Location2> location = std::make_shared<Location2>(std::make_shared<MemoryKVStore>());
    std::shared_ptr<AstroCalc> astroCalc =
        std::make_shared<AstroCalc>(location, std::make_shared<AstroClock>(clock));
    std::shared_ptr<Nullable<ALIGNMENT_DATA>> model = std::make_shared<Nullable<ALIGNMENT_DATA>>();
    std::shared_ptr<Alignment> alignment = std::make_shared<Alignment>(model, nullptr);
    std::shared_ptr<PAE> pae;
};

// A correction that shifts both axes by a fixed amount: the mount is sent
// `shift` short of the modelled position.
class ShiftCorrection : public IPaeAlgorithm {
public:
    explicit ShiftCorrection(U_ASTRO_COORD shift) : shift_(shift) {}
    U_ASTRO_COORD forward(const U_ASTRO_COORD& p) const override
    {
        return {p.coord1 + shift_.coord1, p.coord2 + shift_.coord2};
    }
    U_ASTRO_COORD backward(const U_ASTRO_COORD& p) const override
    {
        return {p.coord1 - shift_.coord1, p.coord2 - shift_.coord2};
    }
    void setParam(const std::unordered_map<std::string, std::string>&) override {}

private:
    U_ASTRO_COORD shift_;
};

}  // namespace Telk::MountTest
