#pragma once

#include <memory>

#include "core/threads/ITCCancellable.h"
#include "link/device/IMountAxis.h"
#include "link/device/ITelkMCommand.h"
#include "mount/tasks/IAxisAutoHomeTask.h"
#include "pointing/model/IAlignment.h"

namespace Telk {

// Finds the mechanical home of one axis from its home-index sensor and sets
// the axis position to the pointing model's home value there.
//
// While nothing is latched the index register tells which side of the
// sensor the axis is on ("largest": above it). Near the sensor, or where the
// reading is unreliable, that side flag may flip, so the search first
// settles on a spot 5 degrees away from any change of the flag, then turns
// the axis across the sensor (positive side first when needed) and takes the
// position latched on the final crossing in the negative direction.
//
// Every command is retried until accepted; waits go through the calling
// thread's cancellable, so cancelling the task ends the search with Cancel.
class AxisAutoHomeTask : public IAxisAutoHomeTask {
public:
    enum UntilCondition { NegativeToIndex = 0, PositiveToIndex = 1 };

    // 800 times the sidereal rate.
    static constexpr double kSearchRps = 0.058336926761771254;
    static constexpr double kSideStepRad = 0.08726646259971647;        // 5 degrees
    static constexpr double kReturnStepRad = 0.17453292519943295;      // 10 degrees
    static constexpr double kApproachMarginRad = 0.017453292519943295;  // 1 degree
    static constexpr unsigned long kRetryMs = 100;
    static constexpr unsigned long kStatusPollMs = 200;
    // How long the axis keeps turning past the sensor on a positive search,
    // so it stands clearly above the sensor before the search back down.
    static constexpr unsigned long kOverrunMs = 500;
    // Consecutive failed index reads tolerated during a search.
    static constexpr int kMaxIndexReadFailures = 5;

    AxisAutoHomeTask(std::shared_ptr<ITCCancellable> cancellable, std::shared_ptr<IMountAxis> axis,
                     std::shared_ptr<ITelkMCommand> mountCommand, std::shared_ptr<IAlignment> alignment, AXISID axisId,
                     double homeOffsetRad);

    CmdRet run() override;

    // The steps of the search, also usable on their own.
    // Index position found by the search, without moving to home.
    CmdRet getHomeIndexPos(double& indexPos);
    // Settles on a reliable spot and, when the axis is below the sensor,
    // takes it across to the positive side.
    CmdRet slewToOverSide();
    // Settles 5 degrees away from any change of the side flag; `above` is
    // the flag there.
    CmdRet findAndSlewToReliablePosition(bool& above);
    // The side flag with the latch cleared; Other when the index is latched.
    CmdRet getUnderOver(bool& above);
    // Turns until the index is latched and stops; `indexPos` is the latch.
    CmdRet slewUntil(UntilCondition condition, double& indexPos);
    // Moves by x (relative) or to x (absolute, always finishing upwards).
    CmdRet slewToTarget(bool relative, double x);
    CmdRet slewToLoop(double target);
    CmdRet stopWaitStop();

private:
    CmdRet switchOffDualEncoders();
    CmdRet waitAtRest();
    template <typename Command>
    CmdRet untilAccepted(Command command);

    std::shared_ptr<ITCCancellable> cancellable_;
    std::shared_ptr<IMountAxis> axis_;
    std::shared_ptr<ITelkMCommand> mountCommand_;
    std::shared_ptr<IAlignment> alignment_;
    AXISID axisId_;
    double homeOffsetRad_;
};

}  // namespace Telk
