#pragma once

#include "core/threads/ICancellable.h"
#include "mount/ui/ParkDataLoadOption.h"

namespace Telk {

// Asks the user whether to restore saved park data. Blocks the calling
// (background) thread until the user answers.
class IParkDataOption {
public:
    virtual ~IParkDataOption() = default;
    virtual ParkDataLoadOption_::E askParkDataLoad() = 0;
    // The same for an asker that may give up: once `cancel` is cancelled
    // (already, or while the question is open) the question is withdrawn,
    // closed on the pages without anyone answering it, and Cancel returned,
    // so the saved data stays. An answer that came first is returned.
    virtual ParkDataLoadOption_::E askParkDataLoad(ICancellable& cancel) = 0;
};

}  // namespace Telk
