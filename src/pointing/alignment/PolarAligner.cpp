#include "pointing/alignment/PolarAligner.h"

#include <cmath>

#include "core/math/Angles.h"

namespace Telk {

PolarAligner::PolarAligner(std::shared_ptr<AltRange> altRange, std::shared_ptr<ILocation> location,
                           std::shared_ptr<IAstroCalc> astroCalc, std::shared_ptr<IAlignmentDataContainer> container,
                           std::shared_ptr<ISyncManager> syncManager)
    : altRange_(std::move(altRange)),
      location_(std::move(location)),
      astroCalc_(std::move(astroCalc)),
      container_(std::move(container)),
      syncManager_(std::move(syncManager))
{
}

U_ASTRO_COORD PolarAligner::removeFactor_Mel(U_ASTRO_COORD haDec, double mel) const
{
    const double s = location_->location().latitudeRad >= 0 ? mel : -mel;
    const double h = haDec.coord1, d = haDec.coord2;
    return {h - s * std::sin(h) * std::tan(d), d - s * std::cos(h)};
}

U_ASTRO_COORD PolarAligner::removeFactor_Maz(U_ASTRO_COORD haDec, double maz) const
{
    const U_ASTRO_COORD azAlt = astroCalc_->haDecToAzAlt(haDec);
    return astroCalc_->azAltToHADec({azAlt.coord1 + maz, azAlt.coord2});
}

bool PolarAligner::movesVisibly(const U_ASTRO_COORD& from, const U_ASTRO_COORD& to) const
{
    // The hour angles are compared the short way round: a conversion may
    // hand back -pi for +pi.
    const double dHa = std::fabs(NormalizedRadPI_PI(to.coord1 - from.coord1)) * std::cos(from.coord2);
    const double dDec = std::fabs(to.coord2 - from.coord2);
    return !(dDec < kVisibleMotionRad && dHa < kVisibleMotionRad);
}

std::uint8_t PolarAligner::quality(const U_ASTRO_COORD& haDec, double maz, double mel) const
{
    // An error of either sign is worth correcting from 4' on.
    if (std::fabs(mel) >= kWorthCorrectingRad && !movesVisibly(haDec, removeFactor_Mel(haDec, mel)))
        return 0;
    if (std::fabs(maz) >= kWorthCorrectingRad && !movesVisibly(haDec, removeFactor_Maz(haDec, maz)))
        return 0;
    return 5;
}

std::uint8_t PolarAligner::quality(const U_ASTRO_COORD& haDec) const
{
    if (container_->alignedStarCount() < 2)
        return 0;
    const std::pair<double, double> mazMel = container_->calculateMelMaz();
    return quality(haDec, mazMel.first, mazMel.second);
}

bool PolarAligner::redoAlignment(bool byMel, double mel, double maz) const
{
    // Only a model of two stars or more measured the polar axis; anything
    // less would be refitted (or reset) without the correction, and a
    // success then would be a false one.
    if (container_->alignedStarCount() < 2)
        return false;
    return syncManager_->updateSamples([&](SyncSamples& s) {
        for (AlignSamplePair& p : s.samples)
            p.observed = byMel ? removeFactor_Mel(p.observed, -mel) : removeFactor_Maz(p.observed, -maz);
    });
}

}  // namespace Telk
