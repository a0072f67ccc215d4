/*
 * Converts between sky hour angle and declination and mount axis angles with the model in force,
 * which each public call reads once through model(), from an AlignmentModelHolder snapshot or a
 * plain shared Nullable. Forward, base rotates by T, eq adds the pier side and EQ ranges, and the
 * error terms are added; backward, toSky removes them and rotates by Tinv. Go-To targets, trail
 * points, axis rates, polar-axis error and tilt are built on these. The helpers take the model as
 * an argument, so one call works on one snapshot throughout, while the flipping mode is held apart
 * from the model.
 */
#include "pointing/model/Alignment.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <stdexcept>

#include "astro/coords/CoordConversions.h"
#include "core/math/Angles.h"
#include "pointing/model/AlignmentAngles.h"

namespace Telk {

namespace {

constexpr double kPi = M_PI;
constexpr double kTwoPi = 2.0 * M_PI;
// CH and NP are singular at axis 2 = +-90 deg; the inverse leaves them out
// this close to it.
constexpr double kPoleGuardArcmin = 6.0;
// cos(pi/2) as the double it rounds to; part of the tilt formula.
constexpr double kCosHalfPi = 6.123233995736766e-17;

// Carries the pier side chosen at the first trail point of an EQ mount; AZ leaves it empty.
// trackTrailPointEq reads it with value(), so EQ tracking needs the start that
// toMAAligned_TrailPoints_First returns.
class TrailPointsStartImpl : public IAlignment::TrailPointsStart {
public:
    Nullable<bool> startFlipped;  // EQ only
};

// Throws std::domain_error, so no NaN or infinity reaches the trigonometry.
void requireFinite(const U_ASTRO_COORD& c)
{
    if (!std::isfinite(c.coord1) || !std::isfinite(c.coord2))
        throw std::domain_error("Non-finite coordinate");
}

// Angles of a vector after normalising; asin is clamped because a normalised
// z can exceed 1 by a rounding error at the pole.
U_ASTRO_COORD anglesOf(const VECTOR& v)
{
    // a1 comes from atan2, within -pi to pi, and a2 from asin, within -pi/2 to pi/2.
    const VECTOR n = v.Normalized();
    return {std::atan2(n.y, n.x), std::asin(std::clamp(n.z, -1.0, 1.0))};
}

// Absolute difference in arcminutes: 0.001 rad gives about 3.44.
double arcminFrom(double x, double y) { return std::fabs(x - y) * 180.0 / kPi * 60.0; }

}  // namespace

Alignment::Alignment(std::shared_ptr<AlignmentModelHolder> model, std::shared_ptr<IMountAxisLimit> axisLimit)
    : shared_(std::move(model)), axisLimit_(std::move(axisLimit))
{
}

Alignment::Alignment(std::shared_ptr<Nullable<ALIGNMENT_DATA>> model, std::shared_ptr<IMountAxisLimit> axisLimit)
    : plain_(std::move(model)), axisLimit_(std::move(axisLimit))
{
}

// Every public conversion reads the model here, so each can throw: std::logic_error for an empty
// holder snapshot, std::domain_error for a model holding a non-finite number.
Alignment::Model Alignment::model() const
{
    Model m;
    if (shared_) {
        m = shared_->snapshot();
        if (!m)
            throw std::logic_error("Read null Nullable");
    } else {
        // Shares the plain holder's record without a copy.
        m = Model(plain_, &plain_->value());
    }
    if (!m->isFinite())
        throw std::domain_error("Non-finite alignment model");
    return m;
}

// Requires the model to hold a location.
double Alignment::latitudeRad(const ALIGNMENT_DATA& ad) { return ad.location.value().latitudeRad; }

MountMode_::E Alignment::mountMode() { return model()->mountMode.value(); }

U_ASTRO_COORD Alignment::homeAxis(MountMode_::E mode)
{
    if (mode == MountMode_::EQ)
        return {-kPi / 2, kPi / 2};
    return {0.0, 0.0};
}

U_ASTRO_COORD Alignment::homeMountAxis() { return homeAxis(mountMode()); }

// --- forward ---

U_ASTRO_COORD Alignment::base(const ALIGNMENT_DATA& ad, U_ASTRO_COORD* sky, bool corrected)
{
    requireFinite(*sky);
    // The normalised hour angle is written back through sky, so eq's pier-side choice sees the
    // normalised value.
    sky->coord1 = NormalizedRadPI_PI(sky->coord1);
    U_ASTRO_COORD m = anglesOf(ad.T.MultVector(VECTOR::FromAngles(*sky)));
    // CH and NP only shift a1 by amounts computed from a2, so their order is free; ID changes a2
    // and comes last so that both use the uncorrected a2.
    if (corrected) {
        m = ad.AddCompensate_NP(m);
        m = ad.AddCompensate_CH(m);
        m = ad.AddCompensate_ID(m);
    }
    return m;
}

U_ASTRO_COORD Alignment::HADecToMountCoord_Base(U_ASTRO_COORD sky, bool corrected) const
{
    return base(*model(), &sky, corrected);
}

U_ASTRO_COORD Alignment::eq(const ALIGNMENT_DATA& ad, U_ASTRO_COORD* sky, FlippingMode_::E mode, bool corrected)
{
    U_ASTRO_COORD m = base(ad, sky, false);
    // A flip turns a1 half a circle and mirrors a2 about pi/2: a2 = 0.3 becomes pi - 0.3, about
    // 2.84. Corrections follow the flip, so CH and NP use the flipped a2.
    if (flips(ad, *sky, mode)) {
        m.coord1 = NormalizedRadPI_PI(m.coord1 + kPi);
        m.coord2 = NormalizedRadPI_PI(kPi - m.coord2);
    }
    if (corrected) {
        m = ad.AddCompensate_CH(m);
        m = ad.AddCompensate_NP(m);
        m = ad.AddCompensate_ID(m);
    }
    m.coord1 = normalizedRad(-3.0 * kPi / 2.0, m.coord1);
    m.coord2 = normalizedRad(-kPi / 2.0, m.coord2);
    return m;
}

U_ASTRO_COORD Alignment::HADecToMountCoord_EQ(U_ASTRO_COORD sky, FlippingMode_::E mode, bool corrected) const
{
    return eq(*model(), &sky, mode, corrected);
}

U_ASTRO_COORD Alignment::toMount(const ALIGNMENT_DATA& ad, U_ASTRO_COORD* sky, bool corrected)
{
    // EQ here always uses Auto, not the stored flippingMode_; only slewToEq reads that.
    if (ad.mountMode.value() == MountMode_::AZ)
        return base(ad, sky, corrected);
    return eq(ad, sky, FlippingMode_::Auto, corrected);
}

U_ASTRO_COORD Alignment::HADecToMountCoord(U_ASTRO_COORD sky, bool corrected) const
{
    return toMount(*model(), &sky, corrected);
}

// --- inverse ---

U_ASTRO_COORD Alignment::toSky(const ALIGNMENT_DATA& ad, const U_ASTRO_COORD& mount, bool corrected)
{
    requireFinite(mount);
    U_ASTRO_COORD m = mount;
    if (corrected) {
        // ID comes off first, so the pole guard and the CH and NP terms see the a2 that
        // AddCompensate_ used. Within 6 arcmin of +-90 deg, for example a2 = pi/2 - 0.001 (about
        // 3.44 arcmin), CH and NP are not removed.
        m = ad.RemoveFactor_ID(m);
        const double a2 = NormalizedRadPI_PI(m.coord2);
        if (arcminFrom(a2, kPi / 2) > kPoleGuardArcmin && arcminFrom(a2, -kPi / 2) > kPoleGuardArcmin) {
            m = ad.RemoveFactor_CH(m);
            m = ad.RemoveFactor_NP(m);
        }
    }
    return anglesOf(ad.Tinv.MultVector(VECTOR::FromAngles(m)));
}

U_ASTRO_COORD Alignment::MountCoordToHADec(const U_ASTRO_COORD& mount, bool corrected) const
{
    return toSky(*model(), mount, corrected);
}

U_ASTRO_COORD Alignment::toHDObsv(const U_ASTRO_COORD& mount) { return MountCoordToHADec(mount, true); }

// --- pier side ---

bool Alignment::flips(const ALIGNMENT_DATA& ad, const U_ASTRO_COORD& sky, FlippingMode_::E mode)
{
    switch (mode) {
    case FlippingMode_::No:
        return false;
    case FlippingMode_::Yes:
        return true;
    case FlippingMode_::Auto:
        break;
    }
    // Auto: at latitude 0 or north a positive hour angle flips, in the south a negative one; an
    // hour angle of exactly 0 never flips.
    return latitudeRad(ad) >= 0 ? sky.coord1 > 0 : sky.coord1 < 0;
}

bool Alignment::doFlippingForHADec(const U_ASTRO_COORD& sky, FlippingMode_::E mode)
{
    // Only Auto reads the model (its latitude).
    if (mode != FlippingMode_::Auto)
        return mode == FlippingMode_::Yes;
    return flips(*model(), sky, mode);
}

// Finds the pier side of a mount position: it maps the position to the sky, projects that sky
// point onto both sides and takes the side whose a2 lies closer to the given one; a tie counts as
// not flipped.
bool Alignment::withFlipping(const ALIGNMENT_DATA& ad, const U_ASTRO_COORD& mount)
{
    const U_ASTRO_COORD s = toSky(ad, mount, true);
    U_ASTRO_COORD sn = s, sf = s;
    const U_ASTRO_COORD n = eq(ad, &sn, FlippingMode_::No, true);
    const U_ASTRO_COORD f = eq(ad, &sf, FlippingMode_::Yes, true);
    return std::fabs(n.coord2 - mount.coord2) > std::fabs(f.coord2 - mount.coord2);
}

bool Alignment::isMountCoordWithFlipping(const U_ASTRO_COORD& mount) { return withFlipping(*model(), mount); }

FlippingMode_::E Alignment::flippingMode() { return flippingMode_.load(); }

void Alignment::setFlippingMode(FlippingMode_::E mode)
{
    // The mode is stored before flippingModeChanged runs, so whatever it notifies reads the new
    // mode.
    flippingMode_.store(mode);
    flippingModeChanged();
}

// --- Go-To targets ---

U_ASTRO_COORD Alignment::slewToAz(const ALIGNMENT_DATA& ad, const U_ASTRO_COORD& target, const U_ASTRO_COORD& current)
{
    requireFinite(current);
    U_ASTRO_COORD sky = target;
    const U_ASTRO_COORD m = base(ad, &sky, true);
    // a1 is the current position moved by the offset nearestCircleOffset_rad gives, then limited
    // to -2pi to 2pi; a2 is the target's.
    const double a1 = current.coord1 + nearestCircleOffset_rad(current.coord1, m.coord1);
    return {limitedAngle_rad(a1, -kTwoPi, kTwoPi), m.coord2};
}

U_ASTRO_COORD Alignment::slewToEq(const ALIGNMENT_DATA& ad, const U_ASTRO_COORD& target) const
{
    U_ASTRO_COORD sky = target;
    return eq(ad, &sky, flippingMode_.load(), true);
}

U_ASTRO_COORD Alignment::toMAAligned_SlewTo(const U_ASTRO_COORD& target, const U_ASTRO_COORD& current)
{
    const Model ad = model();
    if (ad->mountMode.value() == MountMode_::AZ)
        return slewToAz(*ad, target, current);
    return slewToEq(*ad, target);
}

U_ASTRO_COORD Alignment::toMAAligned_Template(const U_ASTRO_COORD& target, const U_ASTRO_COORD& current)
{
    const Model ad = model();
    requireFinite(current);
    U_ASTRO_COORD sky = target;
    if (ad->mountMode.value() == MountMode_::AZ) {
        const double h = homeAxis(MountMode_::AZ).coord1;
        // k counts the whole turns current a1 lies from the band around home: with home 0 and a1 =
        // 7.0, the normalised part is 7.0 - 2pi, about 0.717, so k = 1 and the target a1 is moved
        // up one turn as well.
        const double k = (current.coord1 - NormalizedRadPI_PI(current.coord1 - h)) / kTwoPi;
        const U_ASTRO_COORD m = base(*ad, &sky, true);
        return {limitedAngle_rad(NormalizedRadPI_PI(m.coord1 - h) + kTwoPi * k, -kTwoPi, kTwoPi), m.coord2};
    }
    // EQ keeps the pier side the current position is on.
    const FlippingMode_::E mode = withFlipping(*ad, current) ? FlippingMode_::Yes : FlippingMode_::No;
    return eq(*ad, &sky, mode, true);
}

double Alignment::TransformSlewToAxisPos(AXISID axis, double pos) const
{
    // An EQ axis-2 position below -pi/2 is moved up one turn: -2.0 becomes about 4.28.
    if (model()->mountMode.value() == MountMode_::EQ && axis == AXIS2 && pos < -kPi / 2)
        return pos + kTwoPi;
    return pos;
}

// --- trail points ---

std::pair<U_ASTRO_COORD, std::unique_ptr<IAlignment::TrailPointsStart>> Alignment::toMAAligned_TrailPoints_First(
    const U_ASTRO_COORD& sky)
{
    const Model ad = model();
    auto start = std::make_unique<TrailPointsStartImpl>();
    U_ASTRO_COORD q = sky;
    U_ASTRO_COORD m;
    // AZ: a1 within pi of home. EQ: the side is chosen by Auto, then read back from the result
    // with withFlipping and kept for the later points.
    if (ad->mountMode.value() == MountMode_::AZ) {
        const double h = homeAxis(MountMode_::AZ).coord1;
        m = base(*ad, &q, true);
        m.coord1 = limitedAngle_rad(h + NormalizedRadPI_PI(m.coord1 - h), -kTwoPi, kTwoPi);
    } else {
        m = eq(*ad, &q, FlippingMode_::Auto, true);
        start->startFlipped = withFlipping(*ad, m);
    }
    return {m, std::unique_ptr<TrailPointsStart>(std::move(start))};
}

U_ASTRO_COORD Alignment::trackTrailPointEq(const ALIGNMENT_DATA& ad, const U_ASTRO_COORD& sky,
                                           const U_ASTRO_COORD& current, const Nullable<bool>& startFlipped) const
{
    requireFinite(current);
    const FlippingMode_::E mode = startFlipped.value() ? FlippingMode_::Yes : FlippingMode_::No;
    U_ASTRO_COORD q = sky;
    const U_ASTRO_COORD m = eq(ad, &q, mode, true);
    // Without an axis limit only the fixed bounds of 3pi/2 and -5pi/2 apply.
    const std::pair<double, double> limits =
        axisLimit_ ? axisLimit_->axisLimits(AXIS1) : std::pair<double, double>{-DBL_MAX, DBL_MAX};
    // a1 is kept within pi of the current position, then moved one turn when past 3pi/2 or the
    // upper limit, or below -5pi/2 or the lower limit. With current 4.5 and target -1.5 the
    // difference normalises to about 0.283, a is about 4.78, above 3pi/2, so it becomes about
    // -1.50.
    double a = current.coord1 + NormalizedRadPI_PI(m.coord1 - current.coord1);
    if (a > 3.0 * kPi / 2.0 || a >= limits.second)
        a -= kTwoPi;
    else if (a < -5.0 * kPi / 2.0 || a <= limits.first)
        a += kTwoPi;
    return {a, m.coord2};
}

U_ASTRO_COORD Alignment::toMAAligned_TrailPoints(const U_ASTRO_COORD& sky, const U_ASTRO_COORD& current,
                                                 const TrailPointsStart& start)
{
    const Model ad = model();
    if (ad->mountMode.value() == MountMode_::AZ)
        return slewToAz(*ad, sky, current);
    // A start of another type gives an empty pier side.
    const auto* impl = dynamic_cast<const TrailPointsStartImpl*>(&start);
    return trackTrailPointEq(*ad, sky, current, impl ? impl->startFlipped : Nullable<bool>());
}

// --- rates ---

std::pair<double, double> Alignment::mountAxisRatesAtHDObsv(const U_ASTRO_COORD& sky, double haRate)
{
    // Axis rates as the sky point moves in hour angle at haRate, through T alone, with no error
    // terms and no pier side. The sky velocity, the derivative of p by HA times haRate, is turned
    // into the mount frame and split into its part along e, the direction of rising a2 at P, and
    // the rest, which is axis-1 motion.
    const Model model = this->model();
    const ALIGNMENT_DATA& ad = *model;
    requireFinite(sky);
    if (!std::isfinite(haRate))
        throw std::domain_error("Non-finite rate");
    const double ha = sky.coord1;
    const double dec = sky.coord2;
    const VECTOR P = ad.T.MultVector(VECTOR::FromAngles(ha, dec));
    const double a2 = std::asin(std::clamp(P.Normalized().z, -1.0, 1.0));
    const VECTOR v = VECTOR{-std::cos(dec) * std::sin(ha), std::cos(dec) * std::cos(ha), 0.0} * haRate;
    const VECTOR V = ad.T.MultVector(v);
    const VECTOR z{0.0, 0.0, 1.0};
    const VECTOR e = (z - z.ProjectOnto(P)).Normalized();
    const VECTOR V2 = V.ProjectOnto(e);
    const VECTOR V1 = V - V2;
    const VECTOR Pxy = P - VECTOR{0.0, 0.0, P.z};
    const VECTOR c = Pxy.Cross(V1);
    // Axis-1 motion at a2 runs on a circle of radius cos a2, hence the division; the sign is the
    // sense of turning about z, taken from the cross product.
    const double rate1 = (c.z > 0 ? V1.Magnitude() : -V1.Magnitude()) / std::cos(a2);
    // The axis-2 sign follows whether the motion climbs in z.
    const double rate2 = V2.z > 0 ? V2.Magnitude() : -V2.Magnitude();
    return {rate1, rate2};
}

// --- polar-axis error and tilt ---

std::pair<double, double> Alignment::CalculateMelMaz()
{
    // Gives the azimuth of the mount's main axis and its altitude error, both from the uncorrected
    // inverse rotation.
    const Model ad = model();
    if (ad->mountMode.value() == MountMode_::AZ)
        return melMazAz(*ad);
    return melMazEq(*ad);
}

std::pair<double, double> Alignment::melMazEq(const ALIGNMENT_DATA& ad)
{
    const double phi = latitudeRad(ad);
    // Where the mount's polar axis points.
    const U_ASTRO_COORD s = toSky(ad, {-kPi / 4, kPi / 2}, false);
    const U_ASTRO_COORD azAlt = haDecToAzAlt(s, phi);
    // North: altitude minus latitude, so an axis at 0.705 rad on latitude 0.7 is 0.005 high.
    // South: the azimuth turned half a circle and the altitude plus the latitude.
    if (phi >= 0)
        return {azAlt.coord1, azAlt.coord2 - phi};
    const double az = azAlt.coord1 < 0 ? azAlt.coord1 + kPi : azAlt.coord1 - kPi;
    return {az, azAlt.coord2 + phi};
}

std::pair<double, double> Alignment::melMazAz(const ALIGNMENT_DATA& ad)
{
    const double phi = latitudeRad(ad);
    // Where the azimuth axis points.
    const U_ASTRO_COORD s = toSky(ad, {0.0, kPi / 2}, false);
    const U_ASTRO_COORD azAlt = haDecToAzAlt(s, phi);
    // Zenith distance of the azimuth axis, 0 when it points straight up.
    return {azAlt.coord1, kPi / 2 - azAlt.coord2};
}

double Alignment::CalculateAxis1Tilt()
{
    const Model ad = model();
    if (ad->mountMode.value() == MountMode_::AZ)
        return tiltAz(*ad);
    return tiltEq(*ad);
}

U_ASTRO_COORD Alignment::tiltReference(const ALIGNMENT_DATA& ad, U_ASTRO_COORD q)
{
    // Uncorrected rotation; for EQ the side comes from Auto and a2 is normalised as in eq, while
    // a1 stays as base gives it.
    U_ASTRO_COORD m = base(ad, &q, false);
    if (ad.mountMode.value() == MountMode_::EQ) {
        if (flips(ad, q, FlippingMode_::Auto)) {
            m.coord1 = NormalizedRadPI_PI(m.coord1 + kPi);
            m.coord2 = NormalizedRadPI_PI(kPi - m.coord2);
        }
        m.coord2 = normalizedRad(-kPi / 2, m.coord2);
    }
    return m;
}

double Alignment::tiltEq(const ALIGNMENT_DATA& ad)
{
    // The visible celestial pole.
    const U_ASTRO_COORD q =
        latitudeRad(ad) >= 0 ? U_ASTRO_COORD{-kPi / 4, kPi / 2} : U_ASTRO_COORD{kPi / 4, -kPi / 2};
    return std::fabs(tiltReference(ad, q).coord2 - q.coord2);
}

double Alignment::tiltAz(const ALIGNMENT_DATA& ad)
{
    // The zenith.
    const U_ASTRO_COORD m = tiltReference(ad, {0.0, latitudeRad(ad)});
    // With kCosHalfPi so small, x is about sin(a2 + ID), and acos gives the angle of the zenith
    // from the mount direction a2 = pi/2: a2 + ID = pi/2 - 0.01 gives about 0.01. An x beyond +-1
    // counts as no tilt.
    const double x = std::sin(m.coord2 + ad.ID) + std::cos(m.coord2 + ad.ID) * kCosHalfPi * std::cos(-m.coord1);
    return std::fabs(x) <= 1.0 ? std::acos(x) : 0.0;
}

}  // namespace Telk
