#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <cstdint>
#include <map>
#include <string>

#include "astro/objects/AstroObjKey.h"
#include "core/math/U_ASTRO_COORD.h"

namespace Telk {

// One sky object as every list hands it out: position of date and of J2000,
// visual magnitude, name in the user's language, kind, and further texts
// already formatted for display, ordered by key.
struct AstroObj {
    Q_GADGET
    Q_PROPERTY(float vmag READ getVmag)
    Q_PROPERTY(QString name READ name_q)
    Q_PROPERTY(QVariantList kvList READ kvList)

public:
    U_ASTRO_COORD rdjNow;  // right ascension, declination of date, radians
    float vmag = 0.0f;     // smaller is brighter
    std::string name;      // UTF-8
    // 2 for the Sun, 1 for the Moon, 0 for planets, comets and the rest.
    std::int32_t kind = 0;
    U_ASTRO_COORD rdj2000;  // right ascension, declination of J2000, radians
    std::map<AstroObjKey, std::string> values;

    // The catalogue stores 99 for an object whose magnitude nobody measured,
    // so that it sorts last and fails every magnitude filter; no real object
    // comes near it. Such a magnitude, or one that is not a number, is no
    // magnitude to show.
    static constexpr float kNoVmag = 99.0f;
    bool hasVmag() const { return vmag < kNoVmag; }

    float getVmag() const { return vmag; }
    QString name_q() const;
    // [translated label, value] per stored key, in key order; labels are
    // translated at the time of the call.
    QVariantList kvList() const;
    // The stored text, or an empty text when the key is absent.
    const std::string& valueLoc(AstroObjKey key) const;
    // "label: value" with the label translated now; empty when absent.
    std::string keyValueLoc(AstroObjKey key) const;
    void setValueLoc(AstroObjKey key, const std::string& text);
    void setValueLoc(AstroObjKey key, std::string&& text);
};

}  // namespace Telk
