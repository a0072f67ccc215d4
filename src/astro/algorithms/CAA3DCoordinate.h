#pragma once

namespace Telk {

// Rectangular coordinates in astronomical units (or a velocity where an
// operation says so).
struct CAA3DCoordinate {
    double X = 0;
    double Y = 0;
    double Z = 0;
};

}  // namespace Telk
