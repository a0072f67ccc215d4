#pragma once

#include <cstdint>
#include <set>

#include "link/protocol/CmdRet.h"
#include "mount/tasks/MountResource.h"

namespace Telk {

// A long-running mount operation. `run` does the whole job on the calling
// thread and returns Ok when it reached its goal, Cancel when it was
// cancelled, otherwise the failing command's result. Tasks wait only through
// the mount's thread-context cancellable, so the manager's cancel of a task
// is seen at its next wait.
class IMountTask {
public:
    virtual ~IMountTask() = default;
    virtual std::uint32_t tag() const = 0;
    virtual std::set<MountResource> requiredResources() const = 0;
    virtual CmdRet run() = 0;
    // What the user is told of the run's end in place of its result's own
    // text, when the result alone would mislead: a source text of the
    // translation context "mount", or null. Asked once run() has returned,
    // on the thread that ran it.
    virtual const char* outcomeText() const { return nullptr; }
};

}  // namespace Telk
