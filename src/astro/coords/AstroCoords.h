#pragma once

#include <array>

#include "astro/coords/AstroCoord.h"
#include "core/values/Nullable.h"

namespace Telk {

// One optional position per coordinate kind: the slots a conversion along
// the chain has passed through. A fresh object has all six slots empty.
class AstroCoords {
public:
    static constexpr int kKinds = 6;

    // The slot of the kind; a kind outside 0-5 raises std::logic_error.
    const Nullable<AstroCoord>& get(CoordType type) const;
    Nullable<AstroCoord>& get(CoordType type);

private:
    std::array<Nullable<AstroCoord>, kKinds> slots_;
};

}  // namespace Telk
