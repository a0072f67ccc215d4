#include "pointing/alignment/Aligner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "core/log/MzLog.h"
#include "core/math/Angles.h"
#include "pointing/model/DefaultAlignmentData.h"

namespace Telk {

namespace {

constexpr int kMaxNewtonSteps = 50;

// Angle between two directions, accurate for tiny and large angles alike.
double angleBetween(const VECTOR& a, const VECTOR& b) { return std::atan2(a.Cross(b).Magnitude(), a.Dot(b)); }

double cosSep(const AlignSamplePair& s, const AlignSamplePair& t)
{
    return std::sin(s.observed.coord2) * std::sin(t.observed.coord2)
        + std::cos(s.observed.coord2) * std::cos(t.observed.coord2) * std::cos(s.observed.coord1 - t.observed.coord1);
}

double skyAngle(const AlignSamplePair& s, const AlignSamplePair& t)
{
    return angleBetween(VECTOR::FromAngles(s.observed), VECTOR::FromAngles(t.observed));
}

bool finiteSample(const AlignSamplePair& s) { return s.isFinite(); }

double poleDistance(double a) { return std::fabs(M_PI / 2 - std::fabs(std::asin(std::sin(a)))); }

// How far a predicted axis 2 stands from the reading's, either way round.
double axisTwoDistance(const U_ASTRO_COORD& m, const U_ASTRO_COORD& axis)
{
    return std::fabs(NormalizedRadPI_PI(m.coord2 - axis.coord2));
}

}  // namespace

Aligner::Aligner(std::shared_ptr<IAlignmentDataContainer> container, std::shared_ptr<IPerMountData> perMountData,
                 std::shared_ptr<ILocation> location, std::shared_ptr<IClock> clock)
    : container_(std::move(container)),
      perMountData_(std::move(perMountData)),
      location_(std::move(location)),
      clock_(std::move(clock)),
      working_(std::make_shared<Nullable<ALIGNMENT_DATA>>(ALIGNMENT_DATA())),
      alignment_(working_, nullptr)
{
}

Nullable<ALIGNMENT_DATA> Aligner::align1(const AlignSamplePair& s) { return solve({s}); }

Nullable<ALIGNMENT_DATA> Aligner::align2(const AlignSamplePair& s1, const AlignSamplePair& s2)
{
    return solve({s1, s2});
}

Nullable<ALIGNMENT_DATA> Aligner::align3(const AlignSamplePair& s1, const AlignSamplePair& s2,
                                         const AlignSamplePair& s3)
{
    return solve({s1, s2, s3});
}

void Aligner::_InitializeMountForAlignment(ALIGNMENT_DATA& ad, double id, double ch, double np)
{
    ad = DefaultAlignmentData::makeDefault(perMountData_->mountMode(), location_->location());
    ad.ID = id;
    ad.CH = ch;
    ad.NP = np;
}

// --- input ---

AlignOutcome_::E Aligner::checkInput(const Samples& samples) const
{
    for (const AlignSamplePair& s : samples) {
        if (poleDistance(s.observed.coord2) < kPoleGuardRad || poleDistance(s.axis.coord2) < kPoleGuardRad)
            return AlignOutcome_::NearPole;
    }
    for (std::size_t i = 0; i < samples.size(); ++i) {
        for (std::size_t j = i + 1; j < samples.size(); ++j) {
            const double sep = skyAngle(samples[i], samples[j]);
            // Two readings of nearly one direction add nothing. Across the
            // pier flip (axis 1 about half a turn apart) the same part of
            // the sky is read quite differently, which is what shows the
            // collimation error: the third star may stand that close to
            // another; the two that fix the index error may not.
            const bool acrossFlip = mode_ == MountMode_::EQ
                && std::fabs(NormalizedRadPI_PI(samples[i].axis.coord1 - samples[j].axis.coord1)) > M_PI / 2;
            if (sep < kPairMinRad && !(j == 2 && acrossFlip))
                return AlignOutcome_::StarsTooClose;
            if (sep > kPairMaxRad)
                return AlignOutcome_::StarsOpposite;
        }
    }
    return AlignOutcome_::Ok;
}

Nullable<ALIGNMENT_DATA> Aligner::solve(Samples samples)
{
    mode_ = perMountData_->mountMode();
    iterations_ = 0;
    AlignOutcome_::E outcome = AlignOutcome_::Ok;
    if (!std::all_of(samples.begin(), samples.end(), finiteSample))
        outcome = AlignOutcome_::NonFiniteReading;
    if (outcome == AlignOutcome_::Ok) {
        for (AlignSamplePair& s : samples) {
            s.observed.coord1 = NormalizedRadPI_PI(s.observed.coord1);
            s.observed.coord2 = NormalizedRadPI_PI(s.observed.coord2);
            if (mode_ == MountMode_::AZ) {
                s.axis.coord1 = NormalizedRadPI_PI(s.axis.coord1);
                s.axis.coord2 = NormalizedRadPI_PI(s.axis.coord2);
            }
        }
        outcome = checkInput(samples);
    }
    if (outcome == AlignOutcome_::Ok) {
        try {
            switch (samples.size()) {
            case 1:
                outcome = oneStar(samples[0]);
                break;
            case 2:
                outcome = twoStars(samples[0], samples[1]);
                break;
            default:
                outcome = threeStars(samples[0], samples[1], samples[2]);
                break;
            }
        } catch (const std::domain_error&) {
            // A working model that went non-finite: no model.
            outcome = AlignOutcome_::NoSolution;
        }
    }
    if (outcome == AlignOutcome_::Ok)
        outcome = checkResult(samples);
    // Stored once, whole: a page may ask why from another thread.
    outcome_.store(outcome);
    if (outcome != AlignOutcome_::Ok) {
        MzLog("Alignment with %zu star(s) refused: %s", samples.size(), alignOutcomeText(outcome));
        return {};
    }
    w().alignMethod = static_cast<std::int32_t>(samples.size());
    w().alignTime = static_cast<std::int64_t>(clock_->unixMs());
    return w();
}

AlignOutcome_::E Aligner::checkResult(const Samples& samples) const
{
    for (const AlignSamplePair& s : samples)
        if (poleDistance(s.axis.coord2 + w().ID) < kPoleGuardRad)
            return AlignOutcome_::NearPole;
    if (samples.size() < 3) {
        for (const AlignSamplePair& s : samples)
            if (!(residual(s) <= kExactRad))
                return AlignOutcome_::DoesNotReproduce;
        return AlignOutcome_::Ok;
    }
    // Three stars over-determine ID and CH: where the readings carry any
    // error the third star cannot be met exactly (the solve gives it the
    // least-squares share). The two stars that fix the transform must be;
    // the third within what reading errors can explain.
    if (!(residual(samples[0]) <= kStopRad) || !(residual(samples[1]) <= kStopRad)
        || !(residual(samples[2]) <= kStarMissRad))
        return AlignOutcome_::DoesNotReproduce;
    if (!(std::fabs(w().CH) <= kMaxChRad))
        return AlignOutcome_::NoSolution;
    return AlignOutcome_::Ok;
}

// --- the model in W applied to one sample ---

// Axis 1 cannot tell the side: before the fit it carries the mount's
// unknown axis-1 zero, anything up to half a turn. Axis 2 can: the two
// sides put it on either side of the pole (d and 180 deg - d), and the
// reading differs from the default prediction only by the index error and
// the tilt of the polar axis, a few degrees, where the two sides stand
// 180 deg - 2|Dec| apart.
FlippingMode_::E Aligner::sideOf(const AlignSamplePair& s) const
{
    const U_ASTRO_COORD n = alignment_.HADecToMountCoord_EQ(s.observed, FlippingMode_::No, false);
    const U_ASTRO_COORD f = alignment_.HADecToMountCoord_EQ(s.observed, FlippingMode_::Yes, false);
    return axisTwoDistance(f, s.axis) < axisTwoDistance(n, s.axis) ? FlippingMode_::Yes : FlippingMode_::No;
}

U_ASTRO_COORD Aligner::predict(const AlignSamplePair& s) const
{
    if (mode_ == MountMode_::AZ)
        return alignment_.HADecToMountCoord_Base(s.observed, false);
    return alignment_.HADecToMountCoord_EQ(s.observed, sideOf(s), false);
}

U_ASTRO_COORD Aligner::correct(const AlignSamplePair& s) const
{
    return w().RemoveFactor_NP(w().RemoveFactor_CH(w().RemoveFactor_ID(s.axis)));
}

double Aligner::residual(const AlignSamplePair& s) const
{
    const U_ASTRO_COORD f = mode_ == MountMode_::AZ
        ? alignment_.HADecToMountCoord_Base(s.observed, true)
        : alignment_.HADecToMountCoord_EQ(s.observed, sideOf(s), true);
    const double forward = std::hypot(NormalizedRadPI_PI(f.coord1 - s.axis.coord1) * std::cos(s.axis.coord2),
                                      NormalizedRadPI_PI(f.coord2 - s.axis.coord2));
    const U_ASTRO_COORD back = alignment_.MountCoordToHADec(s.axis, true);
    return std::max(forward, angleBetween(VECTOR::FromAngles(back), VECTOR::FromAngles(s.observed)));
}

// --- the error terms ---

bool Aligner::CalculateID(AlignSamplePair s1, AlignSamplePair s2, double* id)
{
    const U_ASTRO_COORD c1 = correct(s1);
    const U_ASTRO_COORD c2 = correct(s2);
    const double sigma = cosSep(s1, s2);
    const double k = std::cos(c1.coord1 - c2.coord1);
    const double x = (2.0 * sigma - (k + 1.0) * std::cos(c1.coord2 - c2.coord2)) / (k - 1.0);
    // Also refuses NaN: equal axis-1 readings divide by zero.
    if (!(std::fabs(x) <= 1.0))
        return true;
    const double s = NormalizedRadPI_PI(c1.coord2 + c2.coord2);
    double a = std::acos(x);
    if (s < 0)
        a = -a;
    const double value = w().ID + (a - s) / 2.0;
    if (!std::isfinite(value))
        return true;
    *id = value;
    return false;
}

bool Aligner::CalculateCH(AlignSamplePair a, AlignSamplePair b, double* ch)
{
    const U_ASTRO_COORD ca = w().RemoveFactor_NP(w().RemoveFactor_ID(a.axis));
    const U_ASTRO_COORD cb = w().RemoveFactor_NP(w().RemoveFactor_ID(b.axis));
    const double x = (cosSep(a, b) - std::sin(ca.coord2) * std::sin(cb.coord2))
        / (std::cos(ca.coord2) * std::cos(cb.coord2));
    if (!(std::fabs(x) <= 1.0))
        return true;
    const double d = NormalizedRadPI_PI(ca.coord1 - cb.coord1);
    const double q = (d > 0 ? std::acos(x) : -std::acos(x)) - d;
    // Stars with equal 1/cos(axis 2) leave CH undetermined: no finite value.
    const double value = q / (1.0 / std::cos(ca.coord2) - 1.0 / std::cos(cb.coord2));
    if (!std::isfinite(value))
        return true;
    *ch = value;
    return false;
}

// --- the solutions ---

bool Aligner::buildFromTwo(const AlignSamplePair& s1, const AlignSamplePair& s2)
{
    const VECTOR u1 = VECTOR::FromAngles(correct(s1));
    const VECTOR u2 = VECTOR::FromAngles(correct(s2));
    const VECTOR p1 = VECTOR::FromAngles(s1.observed);
    const VECTOR p2 = VECTOR::FromAngles(s2.observed);
    CMatrix m;
    m.AssignColumn(0, u1);
    m.AssignColumn(1, u2);
    m.AssignColumn(2, u1.Cross(u2).Normalized());
    CMatrix n;
    n.AssignColumn(0, p1);
    n.AssignColumn(1, p2);
    n.AssignColumn(2, p1.Cross(p2).Normalized());
    CMatrix nInv = n;
    if (nInv.Inverse() != 0)
        return false;
    CMatrix mInv = m;
    if (mInv.Inverse() != 0)
        return false;
    CMatrix t = m;
    t* nInv;
    CMatrix tInv = n;
    tInv* mInv;
    w().T = t;
    w().Tinv = tInv;
    return true;
}

AlignOutcome_::E Aligner::oneStar(const AlignSamplePair& s)
{
    const ALIGNMENT_DATA& current = container_->alignmentData();
    _InitializeMountForAlignment(w(), 0.0, current.CH, current.NP);
    const U_ASTRO_COORD m = predict(s);
    w().ID = NormalizedRadPI_PI(m.coord2 - s.axis.coord2);
    const U_ASTRO_COORD c = correct(s);
    // Turn the predicted axis 1 onto the measured one about axis 1.
    const double theta = m.coord1 - c.coord1;
    CMatrix r = CMatrix::DiagMatrix(1.0);
    r.m[0] = std::cos(theta);
    r.m[1] = std::sin(theta);
    r.m[3] = -std::sin(theta);
    r.m[4] = std::cos(theta);
    r* w().T;
    CMatrix rInv = r;
    if (rInv.Inverse() != 0)
        return AlignOutcome_::SingularMatrix;
    w().T = r;
    w().Tinv = rInv;
    return AlignOutcome_::Ok;
}

AlignOutcome_::E Aligner::twoStars(const AlignSamplePair& s1, const AlignSamplePair& s2)
{
    const ALIGNMENT_DATA& current = container_->alignmentData();
    _InitializeMountForAlignment(w(), 0.0, current.CH, current.NP);
    const U_ASTRO_COORD m1 = predict(s1);
    const U_ASTRO_COORD m2 = predict(s2);
    w().ID = (NormalizedRadPI_PI(m1.coord2 - s1.axis.coord2) + NormalizedRadPI_PI(m2.coord2 - s2.axis.coord2)) / 2;
    // With CH or NP in the model the corrected axis 1 depends on ID too:
    // one step of CalculateID is then only close; repeat it until it holds.
    for (int i = 0; i < kMaxNewtonSteps; ++i) {
        double id = 0;
        if (CalculateID(s1, s2, &id))
            return AlignOutcome_::NoSolution;
        const double step = id - w().ID;
        w().ID = id;
        if (std::fabs(step) < 1e-14)
            break;
    }
    return buildFromTwo(s1, s2) ? AlignOutcome_::Ok : AlignOutcome_::SingularMatrix;
}

AlignOutcome_::E Aligner::threeStars(const AlignSamplePair& s1, const AlignSamplePair& s2,
                                     const AlignSamplePair& s3)
{
    const ALIGNMENT_DATA& current = container_->alignmentData();
    _InitializeMountForAlignment(w(), 0.0, 0.0, current.NP);
    const U_ASTRO_COORD m1 = predict(s1);
    const U_ASTRO_COORD m2 = predict(s2);
    const U_ASTRO_COORD m3 = predict(s3);
    const double k1 = std::cos(m1.coord2), k2 = std::cos(m2.coord2), k3 = std::cos(m3.coord2);

    // The star that pairs with the third for CH: different in axis 1 and in
    // 1/cos(axis 2).
    const AlignSamplePair* p = &s1;
    const double d13 = std::fabs(NormalizedRadPI_PI(s1.axis.coord1 - s3.axis.coord1));
    if (d13 < kPairMinRad || d13 > kPairMaxRad) {
        p = &s2;
    } else {
        const double d23 = std::fabs(NormalizedRadPI_PI(s2.axis.coord1 - s3.axis.coord1));
        if (d23 > kPairMinRad && d23 < kPairMaxRad && std::fabs(1 / k1 - 1 / k3) < std::fabs(1 / k2 - 1 / k3))
            p = &s2;
    }

    // Stars that cannot show ID and CH give whatever the reading errors
    // make of them. Judged at the start (ID from the axis-2 readings, CH 0,
    // within the mount's tilt of the truth) and again at the answer: an
    // answer far off can make a hopeless triple look sound.
    const std::vector<StarPair> allPairs{{&s1, &s2}, {&s1, &s3}, {&s2, &s3}};
    const double startId = (NormalizedRadPI_PI(m1.coord2 - s1.axis.coord2)
                             + NormalizedRadPI_PI(m2.coord2 - s2.axis.coord2)
                             + NormalizedRadPI_PI(m3.coord2 - s3.axis.coord2))
        / 3;
    w().ID = startId;
    if (idChSensitivity(allPairs) < kMinIdChSensitivity)
        return AlignOutcome_::Undetermined;
    w().ID = 0.0;

    // The alternation: ID from stars 1 and 2, CH from the pair.
    bool settled = false;
    for (int i = 0; i < kMaxIterations && !settled; ++i) {
        ++iterations_;
        const double oldId = w().ID;
        double id = 0;
        if (CalculateID(s1, s2, &id))
            break;
        w().ID = id;
        const double oldCh = w().CH;
        double ch = 0;
        if (CalculateCH(*p, s3, &ch))
            break;
        w().CH = ch;
        settled = std::fabs(id - oldId) < kStopRad && std::fabs(ch - oldCh) < kStopRad;
    }
    // The 10" step rule can stop well short of the solution: finish it on
    // the same two equations, and keep the answer when the model gives back
    // all three stars.
    const bool exact =
        settled && fitIdCh({{&s1, &s2}, {p, &s3}}) < 1e-10 && buildFromTwo(s1, s2) && residual(s3) <= kStopRad;
    if (!exact) {
        // Where the alternation swings or stalls, or its answer misses the
        // third star (readings that disagree, or another root of the two
        // equations): the same two unknowns by least squares over all three
        // star pairs, from the alternation's start.
        w().ID = startId;
        w().CH = 0.0;
        if (std::isinf(fitIdCh(allPairs)))
            return AlignOutcome_::NoSolution;
        if (!buildFromTwo(s1, s2))
            return AlignOutcome_::SingularMatrix;
    }
    return idChSensitivity(allPairs) < kMinIdChSensitivity ? AlignOutcome_::Undetermined : AlignOutcome_::Ok;
}

double Aligner::idChSensitivity(const std::vector<StarPair>& pairs)
{
    const double id = w().ID, ch = w().CH;
    const double h = 1e-6;
    double aa = 0, ab = 0, bb = 0;
    for (const StarPair& pair : pairs) {
        auto at = [&](double i, double c) {
            w().ID = i;
            w().CH = c;
            // The sky separation does not move with the terms.
            return mountAngle(*pair.first, *pair.second);
        };
        const double jId = (at(id + h, ch) - at(id - h, ch)) / (2 * h);
        const double jCh = (at(id, ch + h) - at(id, ch - h)) / (2 * h);
        aa += jId * jId;
        ab += jId * jCh;
        bb += jCh * jCh;
    }
    w().ID = id;
    w().CH = ch;
    // The smaller eigenvalue of the 2x2 normal matrix, as a singular value.
    const double mean = (aa + bb) / 2;
    const double spread = std::hypot((aa - bb) / 2, ab);
    const double sensitivity = std::sqrt(std::max(0.0, mean - spread));
    return std::isfinite(sensitivity) ? sensitivity : 0.0;
}

double Aligner::mountAngle(const AlignSamplePair& a, const AlignSamplePair& b) const
{
    return angleBetween(VECTOR::FromAngles(correct(a)), VECTOR::FromAngles(correct(b)));
}

double Aligner::pairMismatch(const AlignSamplePair& a, const AlignSamplePair& b) const
{
    return mountAngle(a, b) - skyAngle(a, b);
}

// Gauss-Newton for (ID, CH) over star pairs: the corrected mount
// directions of each pair are to stand as far apart as the stars on the
// sky. Two pairs make it Newton's method on two equations. Returns the
// largest remaining mismatch; infinite when (ID, CH) cannot be fixed (CH
// moves nothing when the stars share 1/cos axis 2) or a value is not finite.
double Aligner::fitIdCh(const std::vector<StarPair>& pairs)
{
    const std::size_t n = pairs.size();
    std::vector<double> fx(n), next(n), a(n), b(n), c(n), d(n);
    auto f = [&](double id, double ch, std::vector<double>& out) {
        w().ID = id;
        w().CH = ch;
        bool ok = true;
        for (std::size_t k = 0; k < n; ++k) {
            out[k] = pairMismatch(*pairs[k].first, *pairs[k].second);
            ok = ok && std::isfinite(out[k]);
        }
        return ok;
    };
    auto sumSq = [](const std::vector<double>& v) {
        double sum = 0;
        for (double x : v)
            sum += x * x;
        return sum;
    };
    const double failed = std::numeric_limits<double>::infinity();
    double id = w().ID, ch = w().CH;
    if (!f(id, ch, fx))
        return failed;
    const double h = 1e-7;
    for (int step = 0; step < kMaxNewtonSteps && sumSq(fx) > 0; ++step) {
        if (!f(id + h, ch, a) || !f(id - h, ch, b) || !f(id, ch + h, c) || !f(id, ch - h, d))
            return failed;
        double aa = 0, ab = 0, bb = 0, ga = 0, gb = 0;
        for (std::size_t k = 0; k < n; ++k) {
            const double jId = (a[k] - b[k]) / (2 * h);
            const double jCh = (c[k] - d[k]) / (2 * h);
            aa += jId * jId;
            ab += jId * jCh;
            bb += jCh * jCh;
            ga += jId * fx[k];
            gb += jCh * fx[k];
        }
        const double det = aa * bb - ab * ab;
        if (!(det > 1e-9 * aa * bb))
            return failed;
        double dId = -(bb * ga - ab * gb) / det;
        double dCh = -(aa * gb - ab * ga) / det;
        // Halve a step that does not reduce the mismatch.
        bool better = false;
        for (int halve = 0; halve < 30 && !better; ++halve) {
            better = f(id + dId, ch + dCh, next) && sumSq(next) < sumSq(fx);
            if (!better) {
                dId /= 2;
                dCh /= 2;
            }
        }
        ++iterations_;
        if (!better)
            break;
        id += dId;
        ch += dCh;
        fx.swap(next);
        if (std::fabs(dId) < 1e-15 && std::fabs(dCh) < 1e-15)
            break;
    }
    w().ID = id;
    w().CH = ch;
    double worst = 0;
    for (double x : fx)
        worst = std::max(worst, std::fabs(x));
    return worst;
}

}  // namespace Telk
