#pragma once

namespace Telk {

// The reply to "f", decoded from the character codes of its first three
// data characters c1, c2, c3.
struct AxisStatus {
    // 0 stopped; 1 moving at a speed; 2 moving to a target.
    int motion = 0;
    bool c1Bit1Clear = false;
    bool c1Bit2Set = false;
    // The controller reports the axis as not yet initialised.
    bool c3Bit0Clear = false;

    bool operator==(const AxisStatus& o) const
    {
        return motion == o.motion && c1Bit1Clear == o.c1Bit1Clear && c1Bit2Set == o.c1Bit2Set
               && c3Bit0Clear == o.c3Bit0Clear;
    }
};

}  // namespace Telk
