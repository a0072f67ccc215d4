#pragma once

#include <memory>

#include "astro/visibility/ISunVisibility.h"
#include "core/math/U_ASTRO_COORD.h"
#include "core/values/Nullable.h"
#include "mount/object/IObserveSunPermission.h"

namespace Telk {

// The one check every Go-To, slew to a sky position and followed trail
// passes before the mount moves: a position near the Sun is refused unless
// the user's permission to observe the Sun is active. Pointing an
// unfiltered telescope there can blind the observer and burn the optics.
class SunGuard {
public:
    // Both are required.
    SunGuard(std::shared_ptr<ISunVisibility> sun, std::shared_ptr<IObserveSunPermission> permission);

    // Empty when the mount may go to the position (right ascension and
    // declination of date, radians); otherwise its distance from the Sun in
    // radians. A position that is not a number is never near the Sun: the
    // mount refuses it before asking.
    Nullable<double> refusedNearSun(const U_ASTRO_COORD& rdJNow);

    // The message shown when a Go-To is refused for the Sun.
    static const char* refusalText();

private:
    std::shared_ptr<ISunVisibility> sun_;
    std::shared_ptr<IObserveSunPermission> permission_;
};

}  // namespace Telk
