#pragma once

#include "astro/objects/AstroObj.h"
#include "astro/solar/SolarSysObj.h"

namespace Telk {

// The Sun, Moon and planets as sky objects for the current time.
class ISolarSystem {
public:
    virtual ~ISolarSystem() = default;
    // Name in the user's language, position of J2000 and of date, visual
    // magnitude, kind (2 Sun, 1 Moon, 0 planet).
    virtual AstroObj get(SolarSysObj body) = 0;
};

}  // namespace Telk
