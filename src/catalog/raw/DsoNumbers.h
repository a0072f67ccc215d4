#pragma once

#include "astro/objects/AstroObj.h"

namespace Telk {

// Stores each catalogue number that is not 0 (not in that catalogue) as
// decimal text under its key.
inline void setDsoNumbers(AstroObj& object, int messier, int caldwell, int ngc, int ic)
{
    const std::pair<AstroObjKey, int> numbers[] = {{AstroObjKey::MessierNumber, messier},
                                                   {AstroObjKey::CaldwellNumber, caldwell},
                                                   {AstroObjKey::NgcNumber, ngc},
                                                   {AstroObjKey::IcNumber, ic}};
    for (const auto& [key, number] : numbers)
        if (number != 0)
            object.setValueLoc(key, std::to_string(number));
}

}  // namespace Telk
