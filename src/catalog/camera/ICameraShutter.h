#pragma once

#include "core/threads/CallbackList.h"

namespace Telk {

// The camera shutter on the mount's shutter-release port, as the camera
// programmes use it: whether a mount is connected, and opening or closing
// its shutter. Main thread.
class ICameraShutter {
public:
    virtual ~ICameraShutter() = default;
    virtual bool connected() = 0;
    // Asks the connected mount to open or close the shutter; returns at once.
    virtual void setShutterOpenAsync(bool open) = 0;

    // Called after a mount was connected or disconnected.
    CallbackList<void()> connectionChanged;
};

}  // namespace Telk
