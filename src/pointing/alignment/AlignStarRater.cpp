/*
 * Grades candidate alignment stars from 0 to 5 by their hour angle, declination, azimuth and
 * altitude. It chooses equatorial or altazimuth rules by the mount mode, read on each call. A
 * first star is graded alone, a second against the first with the plan's star count, and a third
 * against both. The mode-specific helpers are static and depend only on their arguments. A 0
 * refuses the star.
 */
#include "pointing/alignment/AlignStarRater.h"

#include <algorithm>
#include <cmath>

#include "core/math/Angles.h"

namespace Telk {

namespace {

// Angles in radians, named by their degrees, and the cosine of 30 degrees.
constexpr double k15 = 0.2617993877991494;
constexpr double k60 = 1.0471975511965976;
constexpr double k75 = 1.3089969389957472;
constexpr double k10 = 0.17453292519943295;
constexpr double k20 = 0.3490658503988659;
constexpr double k30 = 0.5235987755982988;
constexpr double k160 = 2.792526803190927;
constexpr double kCos30 = 0.8660254037844387;

// Wraps into -pi..pi so a difference is taken the short way round: hour angles 170 and -170 deg
// differ by 20 deg, not 340.
double npi(double x) { return NormalizedRadPI_PI(x); }

bool eastOfMeridian(double ha) { return ha < 0; }

// Grade of the 1/cos difference of the second star in a three-star plan.
std::uint8_t secantGrade(double t)
{
    // For declinations 20 and 40 deg, t = |1.064 - 1.305| = 0.241, which gives grade 4. From 0.8
    // up the star is refused, and no grade 1 is ever given.
    if (t < 0.1)
        return 5;
    if (t < 0.3)
        return 4;
    if (t < 0.6)
        return 3;
    if (t < 0.8)
        return 2;
    return 0;
}

// Open bounds: an altitude of exactly 15 or 60 deg gives 0.
std::uint8_t azGoodAltitude(double alt) { return alt > k15 && alt < k60 ? 5 : 0; }

}  // namespace

AlignStarRater::AlignStarRater(std::shared_ptr<IMountModeContainer> mode) : mode_(std::move(mode)) {}

std::uint8_t AlignStarRater::StarFilter_Common(const AlignStar_Ground& s) { return s.Alt <= k15 ? 0 : 5; }

std::uint8_t AlignStarRater::StarFilter_Common_Eq(const AlignStar_Ground& s)
{
    if (StarFilter_Common(s) == 0)
        return 0;
    return std::fabs(s.Dec) < k75 ? 5 : 0;
}

std::uint8_t AlignStarRater::StarFilter_Common_Az(const AlignStar_Ground& s) { return azGoodAltitude(s.Alt); }

std::uint8_t AlignStarRater::_GoodFor1stAlignmentStar(const AlignStar_Ground& s)
{
    // Before any mount was known (a first start) no star is rated usable:
    // the rules depend on the mount's mode.
    if (!mode_->hasMountMode())
        return 0;
    return mode_->mountMode() == MountMode_::AZ ? StarFilter_Common_Az(s) : StarFilter_Common_Eq(s);
}

std::uint8_t AlignStarRater::_GoodFor2ndAlignmentStar(const AlignStar_Ground& s1, const AlignStar_Ground& s2,
                                                      int starCount)
{
    if (!mode_->hasMountMode())
        return 0;
    const bool az = mode_->mountMode() == MountMode_::AZ;
    const double x1 = az ? s1.Alt : s1.Dec;
    const double x2 = az ? s2.Alt : s2.Dec;
    // Axis-2 sums near 0 or 180 deg leave the index error ambiguous.
    if (std::fabs(std::cos(x1 + x2)) > kCos30)
        return 0;
    return az ? _GoodFor2ndAlignmentStar_Az(s1, s2, starCount) : _GoodFor2ndAlignmentStar_Eq(s1, s2, starCount);
}

std::uint8_t AlignStarRater::_GoodFor2ndAlignmentStar_Eq(const AlignStar_Ground& s1, const AlignStar_Ground& s2,
                                                         int starCount)
{
    if (s2.Alt <= k15 || std::fabs(s2.Dec) >= k75)
        return 0;
    // An equatorial pair must share a side of the meridian; the third star must then stand on the
    // other side from the first.
    if (eastOfMeridian(s1.HA) != eastOfMeridian(s2.HA))
        return 0;
    if (std::fabs(npi(s1.Dec + s2.Dec)) < k10)
        return 0;
    if (std::fabs(npi(s1.HA - s2.HA)) < k30)
        return 0;
    if (starCount != 3)
        return 5;
    // Equal declinations give 0 and so grade 5.
    return secantGrade(std::fabs(1 / std::cos(s1.Dec) - 1 / std::cos(s2.Dec)));
}

std::uint8_t AlignStarRater::_GoodFor2ndAlignmentStar_Az(const AlignStar_Ground& s1, const AlignStar_Ground& s2,
                                                         int starCount)
{
    const std::uint8_t q = azGoodAltitude(s2.Alt);
    if (q == 0)
        return 0;
    if (std::fabs(npi(s1.Az - s2.Az)) < k30)
        return 0;
    // q is 5 here, so only the secant grade can lower the result.
    if (starCount != 3)
        return q;
    return std::min(secantGrade(std::fabs(1 / std::cos(s1.Alt) - 1 / std::cos(s2.Alt))), q);
}

std::uint8_t AlignStarRater::_GoodFor3rdAlignmentStar(const AlignStar_Ground& s1, const AlignStar_Ground& s2,
                                                      const AlignStar_Ground& s3)
{
    if (!mode_->hasMountMode())
        return 0;
    return mode_->mountMode() == MountMode_::AZ ? _GoodFor3rdAlignmentStar_Az(s1, s2, s3)
                                                : _GoodFor3rdAlignmentStar_Eq(s1, s2, s3);
}

std::uint8_t AlignStarRater::_GoodFor3rdAlignmentStar_Eq(const AlignStar_Ground& s1, const AlignStar_Ground& s2,
                                                         const AlignStar_Ground& s3)
{
    if (s3.Alt <= k15 || std::fabs(s3.Dec) >= k75)
        return 0;
    if (eastOfMeridian(s3.HA) == eastOfMeridian(s1.HA))
        return 0;
    // The third star is on the flipped side: its axis 2 reads 180 - Dec.
    auto g = [&](const AlignStar_Ground& sk) {
        // s3's hour angle is turned half a turn before comparing, and partners outside 20..160 deg
        // give 0. Dec 30 deg with a partner at 30 deg gives |-1.155 - 1.155| = 2.31, which is
        // grade 3.
        const double e = std::fabs(npi(s3.HA + M_PI - sk.HA));
        return e >= k20 && e <= k160 ? std::fabs(1 / std::cos(M_PI - s3.Dec) - 1 / std::cos(sk.Dec)) : 0.0;
    };
    const double g2 = g(s2), g1 = g(s1);
    const double best = g1 >= g2 ? g1 : g2;
    if (best > 5.5)
        return 5;
    if (best > 3.5)
        return 4;
    if (best > 2.0)
        return 3;
    if (best > 1.0)
        return 2;
    if (best > 0.5)
        return 1;
    // Also reached when neither partner lies in the window.
    return 0;
}

std::uint8_t AlignStarRater::_GoodFor3rdAlignmentStar_Az(const AlignStar_Ground& s1, const AlignStar_Ground& s2,
                                                         const AlignStar_Ground& s3)
{
    const std::uint8_t q = azGoodAltitude(s3.Alt);
    if (q == 0)
        return 0;
    auto g = [&](const AlignStar_Ground& sk) {
        const double e = std::fabs(npi(s3.Az - sk.Az));
        return e >= k20 && e <= k160 ? std::fabs(1 / std::cos(s3.Alt) - 1 / std::cos(sk.Alt)) : 0.0;
    };
    const double g2 = g(s2), g1 = g(s1);
    const AlignStar_Ground& partner = g1 >= g2 ? s2 : s1;
    // The negated test also refuses a NaN separation, which is taken on hour angle and
    // declination.
    if (!(angularSeparation(s3.haDec(), partner.haDec()) > k30))
        return 0;
    const double best = g1 >= g2 ? g1 : g2;
    std::uint8_t grade = 0;
    if (best > 0.8452)
        grade = 5;
    else if (best > 0.6793)
        grade = 4;
    else if (best > 0.3789)
        grade = 3;
    else if (best > 0.1855)
        grade = 2;
    // Altitudes 20 and 50 deg give |1.064 - 1.556| = 0.49, which is grade 3; 0.1855 or less gives
    // 0.
    return std::min(grade, q);
}

}  // namespace Telk
