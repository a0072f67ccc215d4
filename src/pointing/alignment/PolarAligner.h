#pragma once

#include <memory>

#include "astro/coords/IAstroCalc.h"
#include "astro/location/ILocation.h"
#include "astro/settings/AltRange.h"
#include "pointing/alignment/IPolarAligner.h"
#include "pointing/alignment/ISyncManager.h"
#include "pointing/store/IAlignmentDataContainer.h"

namespace Telk {

// A star rates 5 unless an error worth correcting (4' or more, either sign)
// would move it by less than 2' in declination and less than 2' (scaled by
// cos Dec) in hour angle. Needs a model of two stars or more; stateless.
class PolarAligner : public IPolarAligner {
public:
    static constexpr double kWorthCorrectingRad = 0.0011635528346628863;  // 4'
    static constexpr double kVisibleMotionRad = 0.0005817764173314432;    // 2'

    PolarAligner(std::shared_ptr<AltRange> altRange, std::shared_ptr<ILocation> location,
                 std::shared_ptr<IAstroCalc> astroCalc, std::shared_ptr<IAlignmentDataContainer> container,
                 std::shared_ptr<ISyncManager> syncManager);

    std::uint8_t quality(const U_ASTRO_COORD& haDec) const override;
    // The elevation error removed: the star shifts along the meridian of the
    // pole (sign by hemisphere).
    U_ASTRO_COORD removeFactor_Mel(U_ASTRO_COORD haDec, double mel) const override;
    // The azimuth error removed: the star turns in azimuth.
    U_ASTRO_COORD removeFactor_Maz(U_ASTRO_COORD haDec, double maz) const override;
    bool redoAlignment(bool byMel, double mel, double maz) const override;

    // The same test with the errors given.
    std::uint8_t quality(const U_ASTRO_COORD& haDec, double maz, double mel) const;

private:
    bool movesVisibly(const U_ASTRO_COORD& from, const U_ASTRO_COORD& to) const;

    std::shared_ptr<AltRange> altRange_;
    std::shared_ptr<ILocation> location_;
    std::shared_ptr<IAstroCalc> astroCalc_;
    std::shared_ptr<IAlignmentDataContainer> container_;
    std::shared_ptr<ISyncManager> syncManager_;
};

}  // namespace Telk
