#pragma once

#include <QObject>
#include <QVariant>
#include <QVariantMap>

#include "astro/rates/AstroRate.h"

namespace Telk {

// Tracking rates for the pages, as maps {"rate": "sidereal" | "lunar" |
// "solar", "multiple": double}.
class QAstroRate : public QObject {
    Q_OBJECT
public:
    explicit QAstroRate(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE double astroRateXToRps(const QVariantMap& arx_map) const;
    // The map of the recognised multiple, or a null QVariant.
    Q_INVOKABLE QVariant rpsToAstroRateX(double rps) const;

    // "rate" is compared case-sensitively; anything but "solar" and "lunar"
    // is sidereal. A missing or non-numeric "multiple" is 0.
    static AstroRateX mapToAstroRateX(const QVariantMap& map);
    static QVariantMap astroRateXToMap(const AstroRateX& x);
};

}  // namespace Telk
