/*
 * Formats angles, clock times, calendar times and magnitudes as display texts built on
 * radToAngleParts and radToAngleStr, joining the fields with UTF-8 marks for degrees, minutes and
 * seconds of arc or with h, m and s. Hour angles and azimuths are reduced to [0, 2pi) first, and
 * signed angles get +, - or a space. The settings choose hundredths or whole seconds for the
 * full-precision forms, and the language manager supplies the locale for calendar times; either
 * may be null. Compass letters and the hemisphere pattern go through Qt translation.
 */
#include "astro/format/QAstroFormat.h"

#include <QCoreApplication>
#include <QString>
#include <cmath>
#include <fmt/format.h>
#include <iomanip>
#include <sstream>

#include "astro/format/AngleParts.h"
#include "core/math/Angles.h"

namespace Telk {

namespace {
const char* const kDegree = "\xc2\xb0";   // U+00B0
const char* const kArcmin = "\xe2\x80\xb2";  // U+2032
const char* const kArcsec = "\xe2\x80\xb3";  // U+2033
// Must match the context string in the QT_TRANSLATE_NOOP marks below, or the translations are not
// found.
const char* const kContext = "cardinal_direction";

std::string signMark(int sign)
{
    // A space for zero keeps signed texts the same width as those with + or -.
    return sign > 0 ? "+" : (sign < 0 ? "-" : " ");
}

std::string translated(const char* text)
{
    return QCoreApplication::translate(kContext, text).toStdString();
}

// "%1°%2′%3" with the degrees, whole minutes and a hemisphere letter.
std::string degMinLetter(double angleRad, const char* positive, const char* negative)
{
    // Code 4 gives degrees and whole minutes with no sign; the hemisphere letter stands for the
    // sign, and an angle rounding to 0 gets none.
    const AngleStrParts p = radToAngleStr(angleRad, true, 4);
    const QString pattern =
        QCoreApplication::translate(kContext, QT_TRANSLATE_NOOP("cardinal_direction", "%1°%2′%3"));
    const QString letter = p.sign > 0 ? QCoreApplication::translate(kContext, positive)
        : p.sign < 0                  ? QCoreApplication::translate(kContext, negative)
                                      : QString();
    return pattern.arg(QString::fromStdString(p.degOrHour), QString::fromStdString(p.minute), letter).toStdString();
}
}  // namespace

QAstroFormat::QAstroFormat(std::shared_ptr<ILanguageManager> languageManager,
                           std::shared_ptr<QAstroFormatSettings> settings)
    : languageManager_(std::move(languageManager)), settings_(std::move(settings))
{
}

int QAstroFormat::fullPrecisionCode() const
{
    // Without settings, whole seconds.
    return settings_ && settings_->morePrecision() ? 0 : 2;
}

std::string QAstroFormat::clockText(double hours, bool withSuffix) const
{
    // Hours become radians and are reduced, so 25 h or -1 h are taken as 1 h and 23 h; code 4 then
    // rounds to whole minutes. E.g. 13.5 gives 13 h 30 m, shown 01:30PM, and 0 gives 12:00AM.
    const double x = NormalizedRad0_2PI(hours * M_PI / 12.0);
    const AngleParts p = radToAngleParts(x, false, 4);
    if (!std::isfinite(p.degOrHour))
        return {};
    int h = static_cast<int>(p.degOrHour);
    const int m = static_cast<int>(p.minute);
    // Rounding a time in the last half minute before midnight gives 24:00,
    // which is midnight, not noon.
    if (h >= 24)
        h -= 24;
    int h12 = h >= 12 ? h - 12 : h;
    if (h12 == 0)
        h12 = 12;
    const QString suffix = withSuffix ? QString::fromLatin1(h >= 12 ? "PM" : "AM") : QString();
    return QStringLiteral("%1:%2%3")
        .arg(h12, 2, 10, QChar('0'))
        .arg(m, 2, 10, QChar('0'))
        .arg(suffix)
        .toStdString();
}

std::string QAstroFormat::hour_00am(double hours) const
{
    return clockText(hours, true);
}

std::string QAstroFormat::time(const std::tm& t, const char* format) const
{
    std::ostringstream os;
    // std::put_time formats through the stream's locale; the classic locale is used when no
    // language manager is set.
    os.imbue(languageManager_ ? languageManager_->stdLocale() : std::locale::classic());
    os << std::put_time(&t, format);
    return os.str();
}

std::string QAstroFormat::time_000(const std::tm& t) const
{
    return time(t, "%T GMT%z");
}

std::string QAstroFormat::time_000tz(const std::tm& t) const
{
    return time(t, "%T");
}

// E.g. pi/2 gives 3 h, shown 03:00; a full turn gives 12 h, shown 12:00, and 3pi gives 18 h, which
// the 12-hour conversion folds to 06:00.
std::string QAstroFormat::pscopePos_00(double angleRad) const
{
    // A full turn is 12 hours on the dial.
    return clockText(angleRad * 6.0 / M_PI, false);
}

std::string QAstroFormat::vmag(float magnitude) const
{
    // fmt without the L specifier ignores the locale, so the point is always '.'.
    std::string text = fmt::format("{:.1f}", static_cast<double>(magnitude));
    // A magnitude just below zero (Arcturus' -0.04) rounds to zero, shown
    // without a minus.
    if (text == "-0.0")
        text.erase(0, 1);
    return text;
}

std::string QAstroFormat::rad_deg00(double angleRad) const
{
    // Code 2 rounds the seconds to whole, which reach the minutes only by carrying; the seconds
    // text is then dropped.
    const AngleStrParts p = radToAngleStr(angleRad, true, 2);
    return p.degOrHour + kDegree + p.minute + kArcmin;
}

std::string QAstroFormat::ha_01(double angleRad) const
{
    // Code 3 gives hours and minutes to 0.1; e.g. -pi/12 is reduced first and shows as 23h00.0m.
    const AngleStrParts p = radToAngleStr(NormalizedRad0_2PI(angleRad), false, 3);
    return p.degOrHour + "h" + p.minute + "m";
}

std::string QAstroFormat::ha_000(double angleRad) const
{
    const AngleStrParts p = radToAngleStr(NormalizedRad0_2PI(angleRad), false, fullPrecisionCode());
    return p.degOrHour + "h" + p.minute + "m" + p.second + "s";
}

std::string QAstroFormat::haDec_000(U_ASTRO_COORD haDec) const
{
    return ha_000(haDec.coord1) + " " + rad_degs000(haDec.coord2);
}

std::string QAstroFormat::azAlt_0(U_ASTRO_COORD azAlt) const
{
    // Code 6 rounds both to whole degrees; the altitude's sign mark is added here since its field
    // carries none.
    const AngleStrParts az = radToAngleStr(NormalizedRad0_2PI(azAlt.coord1), true, 6);
    const AngleStrParts alt = radToAngleStr(azAlt.coord2, true, 6);
    return cardinalDirString(azAlt.coord1) + " " + az.degOrHour + kDegree + " " + signMark(alt.sign) + alt.degOrHour
        + kDegree;
}

std::string QAstroFormat::azAlt_00(U_ASTRO_COORD azAlt) const
{
    return rad_deg000(NormalizedRad0_2PI(azAlt.coord1)) + " " + rad_degs000(azAlt.coord2);
}

std::string QAstroFormat::azAlt_000(U_ASTRO_COORD azAlt) const
{
    return cardinalDirString(azAlt.coord1) + " " + rad_deg000(NormalizedRad0_2PI(azAlt.coord1)) + " "
        + rad_degs000(azAlt.coord2);
}

std::string QAstroFormat::axis_000(U_ASTRO_COORD axes) const
{
    return rad_degs000(axes.coord1) + " " + rad_degs000(axes.coord2);
}

std::string QAstroFormat::longitude_00(double longitudeRad) const
{
    return degMinLetter(longitudeRad, "W", "E");
}

std::string QAstroFormat::latitude_00(double latitudeRad) const
{
    return degMinLetter(latitudeRad, "N", "S");
}

std::string QAstroFormat::rad_degs000(double angleRad) const
{
    const AngleStrParts p = radToAngleStr(angleRad, true, fullPrecisionCode());
    return signMark(p.sign) + p.degOrHour + kDegree + p.minute + kArcmin + p.second + kArcsec;
}

std::string QAstroFormat::rad_deg000(double angleRad) const
{
    const AngleStrParts p = radToAngleStr(angleRad, true, fullPrecisionCode());
    return p.degOrHour + kDegree + p.minute + kArcmin + p.second + kArcsec;
}

std::string QAstroFormat::cardinalDirString(double azimuthRad)
{
    static const char* const names[8] = {
        QT_TRANSLATE_NOOP("cardinal_direction", "N"),  QT_TRANSLATE_NOOP("cardinal_direction", "NE"),
        QT_TRANSLATE_NOOP("cardinal_direction", "E"),  QT_TRANSLATE_NOOP("cardinal_direction", "SE"),
        QT_TRANSLATE_NOOP("cardinal_direction", "S"),  QT_TRANSLATE_NOOP("cardinal_direction", "SW"),
        QT_TRANSLATE_NOOP("cardinal_direction", "W"),  QT_TRANSLATE_NOOP("cardinal_direction", "NW"),
    };
    // Shift by half a sector before reducing, so that north's two halves
    // (337.5 to 360 and 0 to 22.5 degrees) meet without a rounding seam.
    const double x = NormalizedRad0_2PI(azimuthRad + M_PI / 8.0);
    if (!std::isfinite(x))
        return {};
    // Each sector is pi/4 wide; e.g. 350 degrees shifts to 12.5 and falls in sector 0, N, while
    // 22.5 shifts to 45 and starts NE.
    int k = static_cast<int>(std::floor(x / (M_PI / 4.0)));
    if (k == 8)
        k = 0;
    // A k outside 0 to 7 gives an empty text rather than an index past the table.
    if (k < 0 || k > 7)
        return {};
    return translated(names[k]);
}

}  // namespace Telk
