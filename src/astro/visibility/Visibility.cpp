/*
 * Finds whether a position rises, stays up or stays down at the observer, and if it rises, its
 * rise, transit and set times in local clock hours. The radian inputs, the latitude, the local
 * mean sidereal time and the local time are first copied as degrees and seconds into a pos_struct.
 * The horizon test then runs before the rising computation, and only a rising position gets times.
 */
#include "astro/visibility/Visibility.h"

#include <cmath>
#include <ctime>

namespace Telk {

namespace {
constexpr float kRadPerDeg = 57.29578f;
// sin(-34'): the altitude of a star's centre at rising.
constexpr float kSinRiseAlt = -0.009890619f;
constexpr float kSiderealToMean = 0.9972685f;
// Degrees of hour angle to mean hours.
constexpr float kDegToMeanHours = 0.06648457f;

float wrapDay(float h)
{
    // A single wrap is enough, because the callers pass values at most one day outside [0, 24).
    if (h >= 24.0f)
        h -= 24.0f;
    if (h < 0.0f)
        h += 24.0f;
    return h;
}
}  // namespace

Visibility::Visibility(std::shared_ptr<ILocation> location, std::shared_ptr<IAstroCalc> calc,
                       std::shared_ptr<IAstroClock> clock)
    : location_(std::move(location)), calc_(std::move(calc)), clock_(std::move(clock))
{
}

VisibilityInfo Visibility::GetVisibilityInfo_Now(const U_ASTRO_COORD& position)
{
    pos_struct p;
    p.raDeg = static_cast<float>(position.coord1 / M_PI * 180.0);
    p.decDeg = static_cast<float>(position.coord2 / M_PI * 180.0);
    p.lati_deg = static_cast<float>(location_->latitudeRad() / M_PI * 180.0);
    // Local mean sidereal time is turned from radians into whole seconds of a 24-hour day.
    p.sidereal_sec = static_cast<std::int64_t>(calc_->lmstRad() * 86400.0 / (2.0 * M_PI));
    const std::time_t now = clock_->time_t();
    std::tm local {};
    // localtime_r fills the caller's struct, unlike localtime's shared buffer, so concurrent calls
    // do not interfere.
    localtime_r(&now, &local);
    p.hour = static_cast<std::uint8_t>(local.tm_hour);
    p.min = static_cast<std::uint8_t>(local.tm_min);
    p.sec = static_cast<std::uint8_t>(local.tm_sec);

    VisibilityInfo info;
    const int realm = check_if_in_rise_and_set_realm(&p);
    if (realm != 0) {
        // 1 means always above the horizon and −1 always below; a rising position returns 0 and
        // goes on.
        info.state = realm > 0 ? 1 : 2;
        return info;
    }
    if (calc_rising_and_setting_time(&p) < 0) {
        // Within 34' of the realm limits the horizon test and the rising
        // altitude disagree: the position then stays above (or below) the
        // rising altitude all day. Say so, with no times.
        info.state = p.cosH0 < -1.0f ? 1 : 2;
        return info;
    }
    info.riseTime = p.rise_time;
    info.transitTime = p.transit_time;
    info.setTime = p.set_time;
    return info;
}

void Visibility::get_sidereal_time(pos_struct* p) const
{
    float lst = static_cast<float>(p->sidereal_sec) / 3600.0f;
    while (lst >= 24.0f)
        lst -= 24.0f;
    p->lstHours = lst;
}

int Visibility::check_if_in_rise_and_set_realm(pos_struct* p) const
{
    const float phi = p->lati_deg, dec = p->decDeg;
    if (phi >= 0.0f) {
        // Example: at latitude 50 a declination of 45 gives 90 − 45 = 45 ≤ 50, so it is always
        // above.
        if (dec >= 0.0f && 90.0f - dec <= phi)
            return 1;
        // Example: at latitude 50 a declination of −45 gives 45 ≤ 50, so it never rises.
        if (dec < 0.0f && dec + 90.0f <= phi)
            return -1;
    } else {
        if (dec < 0.0f && dec + 90.0f <= -phi)
            return 1;
        if (dec >= 0.0f && 90.0f - dec <= -phi)
            return -1;
    }
    return 0;
}

int Visibility::calc_rising_and_setting_time(pos_struct* p) const
{
    const float phi = p->lati_deg / kRadPerDeg, dec = p->decDeg / kRadPerDeg;
    // The cosine of the hour angle at which the centre reaches the rising altitude. Example: with
    // latitude and declination both 0, c = −0.0099 and h0 is about 90.6 degrees. At a pole the
    // divisor is 0, c becomes infinite and the position is taken as not rising.
    const float c = (kSinRiseAlt - std::sin(phi) * std::sin(dec)) / (std::cos(phi) * std::cos(dec));
    p->cosH0 = c;
    if (c > 1.0f || c < -1.0f)
        return -1;
    const float h0 = std::acos(c) * kRadPerDeg;
    get_sidereal_time(p);
    const float now = p->hour + p->min / 60.0f + p->sec / 3600.0f;
    // The hours from now until transit, wrapped into [−12, 12], so the nearest transit, before or
    // after now, is used. Example: RA 300 degrees is 20 h; at a sidereal time of 2 h, delta = 18,
    // which becomes −6.
    float delta = p->raDeg / 15.0f - p->lstHours;
    if (delta > 12.0f)
        delta -= 24.0f;
    if (delta < -12.0f)
        delta += 24.0f;
    // Sidereal hours are scaled to mean hours and added to the local clock time.
    const float transit = delta * kSiderealToMean + now;
    p->transit_time = wrapDay(transit);
    // Rise and set lie h0 of hour angle before and after transit.
    p->rise_time = wrapDay(transit - h0 * kDegToMeanHours);
    p->set_time = wrapDay(transit + h0 * kDegToMeanHours);
    return 1;
}

}  // namespace Telk
