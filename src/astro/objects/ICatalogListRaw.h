#pragma once

#include <memory>
#include <vector>

#include "astro/objects/AstroObj.h"
#include "core/threads/CallbackList.h"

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
    // The same objects, shared and never changed afterwards: a list that
    // keeps its objects hands out the ones it holds instead of a copy.
    virtual std::shared_ptr<const std::vector<AstroObj>> allShared()
    {
        return std::make_shared<const std::vector<AstroObj>>(all());
    }
    // Whether the magnitude filter uses the deep-sky limit (else the star limit).
    virtual bool useDsoVmagLimit() = 0;

    // Called synchronously, on the calling thread, when all() may be read.
    CallbackList<void()> loaded;
};

}  // namespace Telk
