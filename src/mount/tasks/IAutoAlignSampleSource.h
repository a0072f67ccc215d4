#pragma once

#include <functional>

#include "astro/coords/AstroCoord.h"
#include "link/protocol/CmdResp.h"

namespace Telk {

// Finds where the telescope really points (a plate solver behind a camera,
// say): given a hint of where it should point, it answers once, on any
// thread, with the solved sky position and its kind, or with the reason it
// could not. A cancel asks it to give up the pending solve.
class IAutoAlignSampleSource {
public:
    using Answer = std::function<void(const CmdResp<AstroCoord>&)>;

    virtual ~IAutoAlignSampleSource() = default;
    virtual void solveNear(const AstroCoord& hint, Answer answer) = 0;
    virtual void cancel() = 0;
};

}  // namespace Telk
