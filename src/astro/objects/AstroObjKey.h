#pragma once

namespace Telk {

// Keys of a sky object's further texts, shown as label/value rows. Scoped,
// so the short key names do not crowd the namespace.
enum class AstroObjKey : int {
    Type = 0,
    OtherName = 1,
    Constellation = 2,
    BayerDesignation = 3,
    Separation = 4,
    PositionAngle = 5,
    MaxMagnitude = 6,
    MinMagnitude = 7,
    Period = 8,
    MessierNumber = 9,
    CaldwellNumber = 10,
    NgcNumber = 11,
    IcNumber = 12,
    Distance = 13,
    PerihelionDistance = 14,
    Eccentricity = 15,
};

inline constexpr int kAstroObjKeyCount = 16;

// The key's label as source text (translated in the context "mount"); null
// for a value outside the keys.
const char* AstroObjKeyLabel(AstroObjKey key);

inline int format_as(AstroObjKey k) { return static_cast<int>(k); }

}  // namespace Telk
