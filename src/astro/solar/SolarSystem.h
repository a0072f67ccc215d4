#pragma once

#include <memory>

#include "astro/coords/IAstroCalc.h"
#include "astro/solar/ISolarSystem.h"
#include "core/time/IAstroClock.h"
#include "core/ui/ILanguageManager.h"

namespace Telk {

// Sun, Moon and planets from the ephemeris library, named from a fixed table
// by the language code (English for a code the table lacks). Callable from
// any thread.
class SolarSystem : public ISolarSystem {
public:
    SolarSystem(std::shared_ptr<IAstroClock> clock, std::shared_ptr<IAstroCalc> calc,
                std::shared_ptr<ILanguageManager> languageManager);

    // A body number outside 0-8 raises std::logic_error.
    AstroObj get(SolarSysObj body) override;
    void fillLocalizedData(SolarSysObj body, AstroObj& object) const;

    // Estimated visual magnitude of a planet at jd from its heliocentric
    // distance, its distance from the Earth and its phase angle.
    static float planetMagnitude(SolarSysObj body, double jd);

private:
    std::shared_ptr<IAstroClock> clock_;
    std::shared_ptr<IAstroCalc> calc_;
    std::shared_ptr<ILanguageManager> languageManager_;
};

}  // namespace Telk
