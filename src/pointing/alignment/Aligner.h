#pragma once

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

#include "astro/location/ILocation.h"
#include "core/time/IClock.h"
#include "pointing/alignment/IAligner.h"
#include "pointing/model/Alignment.h"
#include "pointing/store/IAlignmentDataContainer.h"
#include "pointing/store/IPerMountData.h"

namespace Telk {

// One star: the default transform turned about axis 1 onto the star, and
// the index error. Two stars: the index error that makes the two mount
// directions as far apart as the stars, then the transform that maps both.
// Three stars: the index and collimation errors alternately (ID from stars 1
// and 2, CH from a pair that differs in axis 1 and in 1/cos of axis 2), then
// the transform as for two stars. The alternation is kept where it settles
// and its model gives back all three stars within 10"; where it swings, or
// the readings disagree (any reading error makes three stars over-determine
// ID and CH), the same two unknowns are solved by least squares over the
// three star pairs.
//
// Refused, with lastOutcome() saying why: non-finite readings, stars within
// 6' of the pole (CH and NP are singular there and the inverse leaves them
// out), star pairs closer than 5 deg or farther than 175 deg, a model
// that does not give back the stars that fix its transform (to 1e-9 rad for
// one and two stars, 10" for three), and three stars that cannot show ID and
// CH (kMinIdChSensitivity), whose model misses the third star by more than
// kStarMissRad, or whose CH passes kMaxChRad.
//
// The pier side of each reading is taken from its axis 2 (the side of the
// pole it points to), not guessed from the hour angle, nor from axis 1,
// which holds the mount's unknown axis-1 zero.
//
// Not thread-safe: the working model is reused by every call. Only
// lastOutcome() may be read from another thread.
class Aligner : public IAligner {
public:
    static constexpr int kMaxIterations = 300;
    static constexpr double kStopRad = 4.848136811095359e-05;        // 10"
    static constexpr double kPairMinRad = 0.08726646259971647;       // 5 deg
    static constexpr double kPairMaxRad = 3.0543261909900767;        // 175 deg
    static constexpr double kPoleGuardRad = 6.0 / 60.0 * M_PI / 180.0;
    static constexpr double kExactRad = 1e-9;
    // Three stars: the farthest the model may put the third star from its
    // reading. Misses grow with the reading error; at 30" the worst of 1,000
    // well-placed triples is about 10', so 2 deg still takes a star centred
    // to 6' (by eye in a finder) while refusing a star taken for another.
    static constexpr double kStarMissRad = 2.0 * M_PI / 180.0;
    // The largest collimation error taken: 5 deg is a tube sitting 9 cm off
    // square over a metre, and there the model's small-angle form of it,
    // CH / cos(axis 2), is itself arcminutes off. Larger fits come from
    // misread stars or from triples that cannot show CH.
    static constexpr double kMaxChRad = 5.0 * M_PI / 180.0;
    // Three stars must move their separations by at least this much per unit
    // change of ID and CH (in any mix), or a reading error e moves the terms
    // by e / this. Well-placed triples (rated 4 or 5) stand above 0.05; on
    // the celestial equator, or at one declination on one pier side, they
    // fall to 0.01 and below.
    static constexpr double kMinIdChSensitivity = 0.02;

    Aligner(std::shared_ptr<IAlignmentDataContainer> container, std::shared_ptr<IPerMountData> perMountData,
            std::shared_ptr<ILocation> location, std::shared_ptr<IClock> clock);

    Nullable<ALIGNMENT_DATA> align1(const AlignSamplePair& s) override;
    Nullable<ALIGNMENT_DATA> align2(const AlignSamplePair& s1, const AlignSamplePair& s2) override;
    Nullable<ALIGNMENT_DATA> align3(const AlignSamplePair& s1, const AlignSamplePair& s2,
                                    const AlignSamplePair& s3) override;
    AlignOutcome_::E lastOutcome() const override { return outcome_.load(); }
    // Iterations of the last three-star solve (alternation and Newton steps).
    int lastIterations() const { return iterations_; }

    // The default model of the mount and place, with the given error terms.
    void _InitializeMountForAlignment(ALIGNMENT_DATA& ad, double id, double ch, double np);
    // Each writes its result only when it exists and returns true when it
    // does not (a cosine beyond +-1, or no finite value).
    bool CalculateID(AlignSamplePair s1, AlignSamplePair s2, double* id);
    bool CalculateCH(AlignSamplePair a, AlignSamplePair b, double* ch);

private:
    using Samples = std::vector<AlignSamplePair>;

    Nullable<ALIGNMENT_DATA> solve(Samples samples);
    AlignOutcome_::E checkInput(const Samples& samples) const;
    AlignOutcome_::E checkResult(const Samples& samples) const;
    AlignOutcome_::E oneStar(const AlignSamplePair& s);
    AlignOutcome_::E twoStars(const AlignSamplePair& s1, const AlignSamplePair& s2);
    AlignOutcome_::E threeStars(const AlignSamplePair& s1, const AlignSamplePair& s2, const AlignSamplePair& s3);
    using StarPair = std::pair<const AlignSamplePair*, const AlignSamplePair*>;
    double fitIdCh(const std::vector<StarPair>& pairs);
    // How firmly the star pairs fix ID and CH about the terms in W: the
    // smallest change of the pairs' separations for a unit change of
    // (ID, CH) in any direction.
    double idChSensitivity(const std::vector<StarPair>& pairs);
    // How far the corrected mount directions of two stars stand from their
    // sky separation, with the terms in W.
    double pairMismatch(const AlignSamplePair& a, const AlignSamplePair& b) const;
    // The angle between the corrected mount directions of two stars.
    double mountAngle(const AlignSamplePair& a, const AlignSamplePair& b) const;
    bool buildFromTwo(const AlignSamplePair& s1, const AlignSamplePair& s2);
    // Where the model in W, without error terms, puts the star, on the pier
    // side of its reading.
    U_ASTRO_COORD predict(const AlignSamplePair& s) const;
    FlippingMode_::E sideOf(const AlignSamplePair& s) const;
    U_ASTRO_COORD correct(const AlignSamplePair& s) const;
    double residual(const AlignSamplePair& s) const;
    ALIGNMENT_DATA& w() { return working_->value(); }
    const ALIGNMENT_DATA& w() const { return working_->value(); }

    std::shared_ptr<IAlignmentDataContainer> container_;
    std::shared_ptr<IPerMountData> perMountData_;
    std::shared_ptr<ILocation> location_;
    std::shared_ptr<IClock> clock_;
    std::shared_ptr<Nullable<ALIGNMENT_DATA>> working_;
    Alignment alignment_;
    MountMode_::E mode_ = MountMode_::EQ;
    std::atomic<AlignOutcome_::E> outcome_{AlignOutcome_::Ok};
    int iterations_ = 0;
};

}  // namespace Telk
