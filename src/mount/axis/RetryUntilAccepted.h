#pragma once

#include "core/threads/ICancellable.h"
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

// Reads until the controller answers with a value, pausing between tries.
// The response is Ok, or Cancel as retryUntilAccepted ends.
template <typename Read>
auto retryUntilRead(ICancellable& cancellable, unsigned long pauseMs, Read read) -> decltype(read())
{
    for (;;) {
        auto r = read();
        if (r.isOk() || r.ret.type == CmdRetType_::Cancel)
            return r;
        if (cancellable.sleepAwaitCancel(pauseMs))
            return decltype(read())(CmdRetType_::Cancel);
    }
}

}  // namespace Telk
