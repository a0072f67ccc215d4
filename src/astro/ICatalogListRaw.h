#pragma once

#include <vector>

#include "astro/AstroObj.h"
#include "core/CallbackList.h"

namespace Telk {

// A raw catalogue list: one per catalogue (named stars, double stars, named
// deep-sky objects, solar system, comets).
class ICatalogListRaw {
public:
    virtual ~ICatalogListRaw() = default;
    // Makes the objects available and calls `loaded` when they are.
    virtual void loadAsync() = 0;
    // A copy of every object, in the list's own order.
    virtual std::vector<AstroObj> all() = 0;
    // Whether the magnitude filter uses the deep-sky limit (else the star limit).
    virtual bool useDsoVmagLimit() = 0;

    // Called synchronously, on the calling thread, when all() may be read.
    CallbackList<void()> loaded;
};

}  // namespace Telk
