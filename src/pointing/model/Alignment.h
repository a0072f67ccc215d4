#pragma once

#include <atomic>
#include <memory>

#include "core/values/Nullable.h"
#include "link/protocol/AXISID.h"
#include "pointing/model/ALIGNMENT_DATA.h"
#include "pointing/model/AlignmentModelHolder.h"
#include "pointing/model/IAlignment.h"
#include "pointing/model/IMountAxisLimit.h"

namespace Telk {

// Applies the model in the shared holder. Each operation takes the model in
// force once and works on that one snapshot throughout, so a model replaced
// meanwhile (the current-alignment store does so from several threads) is
// never half applied.
//
// Every operation that reads the model throws std::logic_error "Read null
// Nullable" when the holder, or the model's mount mode or location it needs,
// is empty. A model or a coordinate that is not finite is refused with
// std::domain_error (a logic_error as well): such a model counts as no model,
// and no NaN ever reaches an axis target.
class Alignment : public IAlignment {
public:
    // axisLimit may be null (no mount ever connected, e.g. a solver's own
    // instance): the axes are then unbounded.
    Alignment(std::shared_ptr<AlignmentModelHolder> model, std::shared_ptr<IMountAxisLimit> axisLimit);
    // Over a plain holder that only one thread uses, writes and reads (the
    // solver's working model): nothing guards it.
    Alignment(std::shared_ptr<Nullable<ALIGNMENT_DATA>> model, std::shared_ptr<IMountAxisLimit> axisLimit);

    MountMode_::E mountMode() override;
    U_ASTRO_COORD homeMountAxis() override;
    std::pair<double, double> CalculateMelMaz() override;
    double CalculateAxis1Tilt() override;
    U_ASTRO_COORD toHDObsv(const U_ASTRO_COORD& mount) override;
    U_ASTRO_COORD toMAAligned_SlewTo(const U_ASTRO_COORD& target, const U_ASTRO_COORD& current) override;
    U_ASTRO_COORD toMAAligned_Template(const U_ASTRO_COORD& target, const U_ASTRO_COORD& current) override;
    std::pair<double, double> mountAxisRatesAtHDObsv(const U_ASTRO_COORD& sky, double haRate) override;
    FlippingMode_::E flippingMode() override;
    void setFlippingMode(FlippingMode_::E mode) override;
    bool doFlippingForHADec(const U_ASTRO_COORD& sky, FlippingMode_::E mode) override;
    bool isMountCoordWithFlipping(const U_ASTRO_COORD& mount) override;
    std::pair<U_ASTRO_COORD, std::unique_ptr<TrailPointsStart>> toMAAligned_TrailPoints_First(
        const U_ASTRO_COORD& sky) override;
    U_ASTRO_COORD toMAAligned_TrailPoints(const U_ASTRO_COORD& sky, const U_ASTRO_COORD& current,
                                          const TrailPointsStart& start) override;

    // Building blocks. `corrected` applies (forward) or removes (inverse) the
    // error terms ID, CH and NP.

    // T applied, no range reduction: a1 in (-pi, pi], a2 in [-pi/2, pi/2]
    // before the error terms.
    U_ASTRO_COORD HADecToMountCoord_Base(U_ASTRO_COORD sky, bool corrected) const;
    // Equatorial: pier side by `mode`, then a1 in [-3pi/2, pi/2) and a2 in
    // [-pi/2, 3pi/2).
    U_ASTRO_COORD HADecToMountCoord_EQ(U_ASTRO_COORD sky, FlippingMode_::E mode, bool corrected) const;
    // AZ: the base transform; EQ: the equatorial one with mode Auto.
    U_ASTRO_COORD HADecToMountCoord(U_ASTRO_COORD sky, bool corrected) const;
    // Within 6 arcminutes of axis 2 = +-90 deg the inverse leaves CH and NP
    // out: there they are singular.
    U_ASTRO_COORD MountCoordToHADec(const U_ASTRO_COORD& mount, bool corrected) const;
    // An equatorial axis-2 target below -90 deg is driven the other way round.
    double TransformSlewToAxisPos(AXISID axis, double pos) const;

private:
    using Model = std::shared_ptr<const ALIGNMENT_DATA>;
    // The model in force, checked to be finite.
    Model model() const;
    // The axis positions the mount parks at in a given mode.
    static U_ASTRO_COORD homeAxis(MountMode_::E mode);

    // The operations above over one given model.
    static U_ASTRO_COORD base(const ALIGNMENT_DATA& ad, U_ASTRO_COORD* sky, bool corrected);
    static U_ASTRO_COORD eq(const ALIGNMENT_DATA& ad, U_ASTRO_COORD* sky, FlippingMode_::E mode, bool corrected);
    static U_ASTRO_COORD toMount(const ALIGNMENT_DATA& ad, U_ASTRO_COORD* sky, bool corrected);
    static U_ASTRO_COORD toSky(const ALIGNMENT_DATA& ad, const U_ASTRO_COORD& mount, bool corrected);
    static U_ASTRO_COORD slewToAz(const ALIGNMENT_DATA& ad, const U_ASTRO_COORD& target,
                                  const U_ASTRO_COORD& current);
    U_ASTRO_COORD slewToEq(const ALIGNMENT_DATA& ad, const U_ASTRO_COORD& target) const;
    U_ASTRO_COORD trackTrailPointEq(const ALIGNMENT_DATA& ad, const U_ASTRO_COORD& sky,
                                    const U_ASTRO_COORD& current, const Nullable<bool>& startFlipped) const;
    static bool withFlipping(const ALIGNMENT_DATA& ad, const U_ASTRO_COORD& mount);
    static std::pair<double, double> melMazEq(const ALIGNMENT_DATA& ad);
    static std::pair<double, double> melMazAz(const ALIGNMENT_DATA& ad);
    static double tiltEq(const ALIGNMENT_DATA& ad);
    static double tiltAz(const ALIGNMENT_DATA& ad);
    static double latitudeRad(const ALIGNMENT_DATA& ad);
    static bool flips(const ALIGNMENT_DATA& ad, const U_ASTRO_COORD& sky, FlippingMode_::E mode);
    // The base transform (uncorrected) of q, flipped and normalised as the
    // equatorial transform would in EQ mode.
    static U_ASTRO_COORD tiltReference(const ALIGNMENT_DATA& ad, U_ASTRO_COORD q);

    std::shared_ptr<AlignmentModelHolder> shared_;
    std::shared_ptr<Nullable<ALIGNMENT_DATA>> plain_;
    std::shared_ptr<IMountAxisLimit> axisLimit_;
    std::atomic<FlippingMode_::E> flippingMode_{FlippingMode_::Auto};
};

}  // namespace Telk
