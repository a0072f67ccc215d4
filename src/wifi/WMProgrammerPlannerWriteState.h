#pragma once

namespace Telk {

// What earlier calls of the same multi-call write have done that the module
// cannot show when it is read again.
struct WMProgrammerPlannerWriteState {
    // The station credentials were written: the module never reports the
    // station's password, so without this flag they would be written again.
    bool staWritten = false;

    bool operator==(const WMProgrammerPlannerWriteState& o) const { return staWritten == o.staWritten; }
};

}  // namespace Telk
