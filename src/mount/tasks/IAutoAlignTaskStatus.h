#pragma once

#include <cstdint>
#include <string>

#include "core/threads/CallbackList.h"
#include "link/protocol/CmdRet.h"
#include "mount/tasks/AutoAlignSampleResult.h"

namespace Telk {

// The progress of auto-alignment runs as their watchers see it: the number
// of the sample being worked on, the run's log lines (translated, UTF-8)
// and its end. Listeners are called on the task's thread.
class IAutoAlignTaskStatus {
public:
    virtual ~IAutoAlignTaskStatus() = default;
    virtual std::uint32_t counter() const = 0;

    CallbackList<void()> onCounterChanged;
    CallbackList<void(const std::string&)> onTextLine;
    CallbackList<void(CmdRet)> onFinished;
};

}  // namespace Telk
