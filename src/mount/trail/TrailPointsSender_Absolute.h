#pragma once

#include <functional>
#include <memory>

#include "core/threads/ITCCancellable.h"
#include "core/time/IClock.h"
#include "link/device/ITelkMCommand.h"
#include "mount/trail/ITrailPointsSender.h"

namespace Telk {

// Feeds a real mount: uploads timed absolute positions into the motor
// controller's trail-point buffer just in time (each aimed at now plus twice
// the recent reply latency), never more than the buffer holds, and returns
// once the controller has worked through the buffer.
//
// A lost reply costs one point, not a resend that would delay every later
// point: the sender's own exchanges go without resends. Only its own: the
// resend count of other threads' commands (the user's setting) is untouched.
// A free-space read whose reply was lost is asked again after a pause.
//
// Once the controller is found lost it refuses every exchange at once, and
// that refusal is final: nothing more is asked (no point is skipped as lost,
// no read made again), and the send ends on the cancel the loss brings to
// every task. Whatever it waits for, a cancel ends it.
class TrailPointsSender_Absolute : public ITrailPointsSender {
public:
    // Whether the controller was found lost; null for a link nobody watches.
    using ControllerLost = std::function<bool()>;
    // The pause before a free-space read whose reply was lost is made again.
    static constexpr unsigned long kAskAgainMs = 100;

    TrailPointsSender_Absolute(std::shared_ptr<IClock> clock, std::shared_ptr<ITCCancellable> cancellable,
                               std::shared_ptr<ITelkMCommand> mcommand, ControllerLost controllerLost = nullptr);

    CmdRet send(const TrailPoints& list, std::uint32_t startIndex, const TrailPointsProgressCallback& progress) override;

private:
    CmdRet sendPoints(const TrailPoints& list, std::uint32_t startIndex, const TrailPointsProgressCallback& progress);
    // The free places in the buffer, asking again after a pause while the
    // reply is lost.
    CmdRet readFreeSpace(std::uint16_t& freeSpace);
    // Waits until the controller has at most one point left.
    CmdRet drain(const TrailPoints& list, std::uint16_t capacity);
    bool controllerLost() const;
    // An exchange went unanswered because the controller was found lost:
    // asks nothing more and waits for the cancel; Cancel.
    CmdRet endOnTheLossCancel();

    std::shared_ptr<IClock> clock_;
    std::shared_ptr<ITCCancellable> cancellable_;
    std::shared_ptr<ITelkMCommand> mcommand_;
    ControllerLost controllerLost_;
};

}  // namespace Telk
