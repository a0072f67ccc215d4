/*
 * Gives bounds-checked access to the six per-kind slots. Both overloads map the kind to an index
 * and raise outside 0 to 5.
 */
#include "astro/coords/AstroCoords.h"

#include <stdexcept>

namespace Telk {

namespace {
int checkedIndex(CoordType type)
{
    const int i = static_cast<int>(type);
    // Casts such as -1 or 6 raise an error with an empty message.
    if (i < 0 || i >= AstroCoords::kKinds)
        throw std::logic_error("");
    return i;
}
}  // namespace

const Nullable<AstroCoord>& AstroCoords::get(CoordType type) const
{
    return slots_[checkedIndex(type)];
}

Nullable<AstroCoord>& AstroCoords::get(CoordType type)
{
    return slots_[checkedIndex(type)];
}

}  // namespace Telk
