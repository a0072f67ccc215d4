#pragma once

#include <memory>

#include "astro/format/IAstroFormat.h"
#include "astro/format/QAstroFormatSettings.h"
#include "core/ui/ILanguageManager.h"

namespace Telk {

// The one formatter of displayed angles and times. Marks: degree, minute
// and second of arc, "h", "m", "s"; signs "+", "-" and " " for exactly 0.
// Compass letters and the longitude/latitude pattern are translated in the
// context "cardinal_direction". Decimal points are always '.'.
class QAstroFormat : public IAstroFormat {
public:
    QAstroFormat(std::shared_ptr<ILanguageManager> languageManager, std::shared_ptr<QAstroFormatSettings> settings);

    std::string hour_00am(double hours) const override;
    std::string time_000(const std::tm& t) const override;
    std::string time_000tz(const std::tm& t) const override;
    std::string pscopePos_00(double angleRad) const override;
    std::string vmag(float magnitude) const override;
    std::string rad_deg00(double angleRad) const override;
    std::string ha_01(double angleRad) const override;
    std::string ha_000(double angleRad) const override;
    std::string haDec_000(U_ASTRO_COORD haDec) const override;
    std::string azAlt_0(U_ASTRO_COORD azAlt) const override;
    std::string azAlt_00(U_ASTRO_COORD azAlt) const override;
    std::string azAlt_000(U_ASTRO_COORD azAlt) const override;
    std::string axis_000(U_ASTRO_COORD axes) const override;
    std::string longitude_00(double longitudeRad) const override;
    std::string latitude_00(double latitudeRad) const override;

    // Signed degrees, minutes and seconds at full precision.
    std::string rad_degs000(double angleRad) const;
    // The same without the sign.
    std::string rad_deg000(double angleRad) const;
    // Compass sector of an azimuth ("N", "NE", ... "NW"), translated; empty
    // for a NaN azimuth. A boundary belongs to the sector clockwise of it.
    static std::string cardinalDirString(double azimuthRad);

private:
    // Seconds code: 0 (hundredths) with morePrecision, else 2 (whole).
    int fullPrecisionCode() const;
    std::string clockText(double hours, bool withSuffix) const;
    std::string time(const std::tm& t, const char* format) const;

    std::shared_ptr<ILanguageManager> languageManager_;
    std::shared_ptr<QAstroFormatSettings> settings_;
};

}  // namespace Telk
