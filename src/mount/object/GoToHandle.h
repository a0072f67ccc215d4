#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "core/values/Nullable.h"
#include "link/protocol/CmdRet.h"
#include "mount/tasks/MountTarget.h"

namespace Telk {

// One Go-To the mount accepted: its number among the Go-Tos the mount was
// asked for (the first is 1), its target, whether its motion started and how
// it ended. Whoever started it keeps the handle and hears exactly this
// Go-To's start and end, never those of another: a Go-To that a later one
// replaces ends with Cancel on its own handle, and the later one's listeners
// wait for the later one's end.
//
// Every accepted Go-To ends exactly once: when its task ends, when it is
// dropped before it could start, or when the mount goes away first (then
// with Cancel, or with Timeout when the mount had stopped answering). A
// Go-To may end without ever starting.
//
// Listeners run once each, on the thread of the event (a Go-To task's
// thread, or the thread that lets the mount go), with no lock of the handle
// or of the mount held, so they may take their own locks and start another
// Go-To. A listener added after its event has happened runs at once on the
// adding thread. A listener that throws is logged, on time or late; the
// others still run, and nothing leaves the handle. The mount calls
// `markStarted` and `markEnded`; everyone else only reads and listens.
class GoToHandle {
public:
    using StartListener = std::function<void()>;
    using EndListener = std::function<void(CmdRet)>;

    GoToHandle(std::uint64_t number, MountTarget target);
    GoToHandle(const GoToHandle&) = delete;
    GoToHandle& operator=(const GoToHandle&) = delete;

    std::uint64_t number() const { return number_; }
    const MountTarget& target() const { return target_; }

    bool started() const;
    bool ended() const;
    // The end's result; empty while the Go-To runs or waits to start.
    Nullable<CmdRet> result() const;

    // `fn` runs when the motion starts; never when the Go-To ends first.
    void onStarted(StartListener fn);
    // `fn` runs with the result when the Go-To ends.
    void onEnded(EndListener fn);

    // Blocks until the Go-To started or ended, at most `bound`; true when
    // one of them happened.
    bool waitStartedOrEnded(std::chrono::milliseconds bound) const;
    // Blocks until the Go-To ended, at most `bound`; true when it did.
    bool waitEnded(std::chrono::milliseconds bound) const;

    // For the mount. Each returns false, and calls nothing, when its event
    // was already reported (an end comes once; a start after the end, or a
    // second start, is ignored).
    bool markStarted();
    bool markEnded(CmdRet result);

private:
    const std::uint64_t number_;
    const MountTarget target_;
    // Names the Go-To in the log.
    const std::string who_;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    bool started_ = false;
    Nullable<CmdRet> result_;
    std::vector<StartListener> startListeners_;
    std::vector<EndListener> endListeners_;
};

}  // namespace Telk
