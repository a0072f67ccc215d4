#pragma once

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
class TrailPointsSender_Absolute : public ITrailPointsSender {
public:
    TrailPointsSender_Absolute(std::shared_ptr<IClock> clock, std::shared_ptr<ITCCancellable> cancellable,
                               std::shared_ptr<ITelkMCommand> mcommand);

    CmdRet send(const TrailPoints& list, std::uint32_t startIndex, const TrailPointsProgressCallback& progress) override;

private:
    CmdRet sendPoints(const TrailPoints& list, std::uint32_t startIndex, const TrailPointsProgressCallback& progress);
    // The free places in the buffer, asking again while the reply is lost.
    CmdRet readFreeSpace(std::uint16_t& freeSpace);
    // Waits until the controller has at most one point left.
    CmdRet drain(const TrailPoints& list, std::uint16_t capacity);

    std::shared_ptr<IClock> clock_;
    std::shared_ptr<ITCCancellable> cancellable_;
    std::shared_ptr<ITelkMCommand> mcommand_;
};

}  // namespace Telk
