#pragma once

#include <functional>
#include <memory>

#include "link/protocol/CmdRet.h"
#include "mount/tasks/MountTarget.h"

namespace Telk {

class IMount;

// A procedure's step for the end of the one Go-To it started itself.
//
// The mount announces the end of every Go-To, whoever started it, through
// one shared list, and a Go-To that replaces a running one is started only
// after the old one has ended. A step put in that list before the new
// Go-To is asked for would therefore be taken by the end of the old one.
// So the step is put in the list only when the mount reports that this
// Go-To started, and it runs once, for its end. Arming again or disarming
// takes out what an earlier arming left behind, so no step outlives the
// Go-To it was meant for, and none waits on after a refused Go-To.
//
// The step runs on the thread that ends the Go-To (the Go-To task's).
// Arming and disarming may happen on any thread.
class OwnGotoCompletion {
public:
    using Step = std::function<void(CmdRet)>;

    OwnGotoCompletion();
    ~OwnGotoCompletion();
    OwnGotoCompletion(const OwnGotoCompletion&) = delete;
    OwnGotoCompletion& operator=(const OwnGotoCompletion&) = delete;

    // Call right before starting the Go-To to `target` on `mount`.
    void arm(const std::shared_ptr<IMount>& mount, const MountTarget& target, Step step);
    // The Go-To was refused, or the procedure no longer waits for it.
    void disarm();

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace Telk
