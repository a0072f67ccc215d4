#pragma once

#include "core/ICancellable.h"
#include "link/protocol/CmdRet.h"

namespace Telk {

// Sends a command until the controller accepts it, pausing between tries so
// a refusing controller is not flooded and a cancel is seen. Returns Ok, or
// Cancel when the command answered Cancel or the task was cancelled while
// pausing.
template <typename Command>
CmdRet retryUntilAccepted(ICancellable& cancellable, unsigned long pauseMs, Command command)
{
    for (;;) {
        const CmdRet r = command();
        if (r.ok() || r.type == CmdRetType_::Cancel)
            return r;
        if (cancellable.sleepAwaitCancel(pauseMs))
            return CmdRetType_::Cancel;
    }
}

}  // namespace Telk
