/*
 * Bridges the page-side rate maps and radians-per-second values: a map is parsed into an
 * AstroRateX and scaled by its base rate, and a speed goes back to a map only when FindAstroRateX
 * recognises it as one of the fixed multiples.
 */
#include "astro/rates/QAstroRate.h"

namespace Telk {

double QAstroRate::astroRateXToRps(const QVariantMap& arx_map) const
{
    // The map is parsed leniently, so an unknown "rate" gives a sidereal rate; {"rate": "solar",
    // "multiple": 6} gives 6 turns per 86400 s, about 4.36e-4 rad/s.
    return mapToAstroRateX(arx_map).rps();
}

QVariant QAstroRate::rpsToAstroRateX(double rps) const
{
    AstroRateX x;
    // An unrecognised speed becomes a null QVariant, which the page sees as no match.
    if (!FindAstroRateX(rps, x))
        return {};
    return astroRateXToMap(x);
}

AstroRateX QAstroRate::mapToAstroRateX(const QVariantMap& map)
{
    const QString rate = map.value(QStringLiteral("rate")).toString();
    AstroRateX x;
    if (rate == QLatin1String("solar"))
        x.rateType = AstroRateType::Solar;
    else if (rate == QLatin1String("lunar"))
        x.rateType = AstroRateType::Lunar;
    else
        x.rateType = AstroRateType::Sidereal;
    x.multiple = map.value(QStringLiteral("multiple")).toDouble();
    return x;
}

QVariantMap QAstroRate::astroRateXToMap(const AstroRateX& x)
{
    const char* name = x.rateType == AstroRateType::Solar ? "solar"
        : x.rateType == AstroRateType::Lunar              ? "lunar"
                                                          : "sidereal";
    // The names written here are the ones mapToAstroRateX accepts.
    return {{QStringLiteral("rate"), QString::fromLatin1(name)}, {QStringLiteral("multiple"), x.multiple}};
}

}  // namespace Telk
