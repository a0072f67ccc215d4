/*
 * Formats texts for the mount pages: translation in the "mount" context, pointing-model terms in
 * degrees and arc-minutes, and motor controller versions.
 */
#include "procedures/info/InfoText.h"

#include <QCoreApplication>
#include <cmath>
#include <cstdio>

#include "astro/format/AngleParts.h"

namespace Telk {

namespace {
constexpr double kOneDegreeRad = 0.017453292519943295;
}

std::string trMount(const char* text)
{
    return QCoreApplication::translate("mount", text).toStdString();
}

std::string alignmentTermText(double arcMinutes)
{
    // Arc-minutes become radians; 65.3′ is 1.0883°, at least one degree, so it shows as "1°05.3′".
    const double rad = arcMinutes / 60.0 / 180.0 * M_PI;
    const AngleStrParts parts = radToAngleStr(rad, true, 3);
    std::string text = parts.sign < 0 ? "-" : "";
    // Minutes that round up to 60 carry into the degrees: 59.96' reads
    // 1°00.0', not 00.0'.
    if (std::fabs(rad) >= kOneDegreeRad || (parts.degOrHour != "0" && !parts.degOrHour.empty()))
        text += parts.degOrHour + "\u00B0";
    text += parts.minute + "\u2032";
    return text;
}

std::string motorControllerVersionText(int version)
{
    char buf[20];
    // Each field is masked or shifted out of the int, and snprintf keeps the text within the
    // 20-byte buffer.
    std::snprintf(buf, sizeof buf, "%d.%d.%02X", version & 0xFF, (version >> 8) & 0xFF,
                  static_cast<unsigned>(version) >> 16);
    return buf;
}

}  // namespace Telk
