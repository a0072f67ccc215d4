#pragma once

#include "core/threads/CallbackList.h"

namespace Telk {

// The time-out state of a link: true after an exchange that ended in
// Timeout, false after any other. The listeners get the new state each time
// it changes, on the thread whose exchange changed it.
class IConverserTimeout {
public:
    virtual ~IConverserTimeout() = default;
    virtual bool timedout() = 0;

    CallbackList<void(bool)> timedoutListeners;
};

}  // namespace Telk
