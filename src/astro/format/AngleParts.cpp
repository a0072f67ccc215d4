/*
 * Splits an angle into a sign and degree-or-hour, minute and second fields rounded by a format
 * code, then turns them into zero-padded texts by a per-code table. radToAngleStr calls
 * radToAngleParts and only formats its fields, so rounding, carrying and the sign are settled in
 * one place.
 */
#include "astro/format/AngleParts.h"

#include <cmath>
#include <fmt/format.h>

namespace Telk {

namespace {
double roundTo(double x, double step)
{
    return std::round(x / step) * step;  // halves away from zero
}

struct FieldFormat {
    int width;  // digits before the point, zero-padded
    int decimals;
};

struct CodeFormat {
    int fields;  // 1 to 3
    FieldFormat f[3];
};

// Per format code, the count of fields shown and each field's width and decimals; e.g. code 1
// shows three fields with the seconds padded to two digits and one decimal.
const CodeFormat kCodes[7] = {
    {3, {{0, 0}, {2, 0}, {2, 2}}}, {3, {{0, 0}, {2, 0}, {2, 1}}}, {3, {{0, 0}, {2, 0}, {2, 0}}},
    {2, {{0, 0}, {2, 1}, {0, 0}}}, {2, {{0, 0}, {2, 0}, {0, 0}}}, {1, {{0, 1}, {0, 0}, {0, 0}}},
    {1, {{0, 0}, {0, 0}, {0, 0}}},
};

// Fixed decimals first, then zeros prepended until the integer part has width digits: 5.25 with
// width 2 and 2 decimals gives 05.25, while width 0 adds nothing.
std::string fieldText(double value, FieldFormat ff)
{
    std::string s = fmt::format("{:.{}f}", value, ff.decimals);
    const size_t point = s.find('.');
    const size_t before = point == std::string::npos ? s.size() : point;
    if (before < static_cast<size_t>(ff.width))
        s.insert(0, static_cast<size_t>(ff.width) - before, '0');
    return s;
}
}  // namespace

AngleParts radToAngleParts(double rad, bool isDegree, int format)
{
    AngleParts p;
    p.sign = rad > 0 ? 1 : (rad < 0 ? -1 : 0);
    if (format < 0 || format > 6)
        return p;
    // Radians to degrees, or to hours where pi radians is 12 h; e.g. pi/4 gives 45 degrees or 3
    // hours.
    const double v = std::fabs(rad) * (isDegree ? 180.0 / M_PI : 12.0 / M_PI);
    if (!std::isfinite(v)) {
        p.degOrHour = p.minute = p.second = std::nan("");
        return p;
    }
    const double d = std::trunc(v);
    const double m = (v - d) * 60.0;
    const double mm = std::trunc(m);
    const double s = (m - mm) * 60.0;
    switch (format) {
    case 0:
    case 1:
    case 2:
        p.degOrHour = d;
        p.minute = mm;
        p.second = roundTo(s, format == 0 ? 0.01 : (format == 1 ? 0.1 : 1.0));
        break;
    case 3:
    case 4:
        p.degOrHour = d;
        p.minute = roundTo(m, format == 3 ? 0.1 : 1.0);
        break;
    default:
        p.degOrHour = roundTo(v, format == 5 ? 0.1 : 1.0);
        break;
    }
    // Seconds rounded to 60 (59.996 at code 0 gives 60.00) carry one minute; codes 3 to 6 leave
    // the second at 0, so for them this does not fire.
    if (std::fabs(p.second - 60.0) < 0.001) {
        p.minute += 1.0;
        p.second = 0.0;
    }
    if (std::fabs(p.minute - 60.0) < 0.001) {
        p.degOrHour += 1.0;
        p.minute = 0.0;
    }
    // An angle that rounds to nothing is zero, whatever side it was on: no
    // "-0°00′" for a star on the horizon or an index error of a few arc-seconds.
    if (p.degOrHour == 0.0 && p.minute == 0.0 && p.second == 0.0)
        p.sign = 0;
    return p;
}

AngleStrParts radToAngleStr(double rad, bool isDegree, int format)
{
    const AngleParts p = radToAngleParts(rad, isDegree, format);
    AngleStrParts out;
    out.sign = p.sign;
    if (format < 0 || format > 6)
        return out;
    const CodeFormat& cf = kCodes[format];
    out.degOrHour = fieldText(p.degOrHour, cf.f[0]);
    if (cf.fields > 1)
        out.minute = fieldText(p.minute, cf.f[1]);
    if (cf.fields > 2)
        out.second = fieldText(p.second, cf.f[2]);
    return out;
}

}  // namespace Telk
