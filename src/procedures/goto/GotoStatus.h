#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "core/values/Nullable.h"
#include "link/protocol/CmdRet.h"
#include "mount/tasks/MountTarget.h"
#include "procedures/common/CallbackGuard.h"
#include "procedures/goto/IGotoStatus.h"

namespace Telk {

class IAstroCalc;
class IAstroFormat;
class IMount;
class IMountConnection;

// Keeps nothing itself: every property reads the connected mount's running
// Go-To. QML thread; the end of each Go-To is heard on the Go-To's thread
// and reaches QML queued.
class GotoStatus : public IGotoStatus {
    Q_OBJECT
public:
    GotoStatus(std::shared_ptr<IMountConnection> mountConnection, std::shared_ptr<IAstroFormat> astroFormat,
               std::shared_ptr<IAstroCalc> astroCalc);
    ~GotoStatus() override;

    bool done() override;
    QString targetName() override;
    QString targetPosition1() override;
    QString targetPosition2() override;
    QString remainingAngle() override;

private:
    // The running Go-To's target; empty without a mount or a Go-To.
    Nullable<MountTarget> running();
    void onMountChanged();
    // A Go-To started (or the state of one changed): listen for its end.
    void onSlewToState(const std::weak_ptr<IMount>& mount, std::uint64_t generation);
    void onSlewToDone(std::uint64_t generation, CmdRet result);

    std::shared_ptr<IMountConnection> mountConnection_;
    std::shared_ptr<IAstroFormat> astroFormat_;
    std::shared_ptr<IAstroCalc> astroCalc_;
    std::mutex mutex_;
    // Counts the mounts seen; what an earlier mount reports is not heard.
    std::uint64_t generation_ = 0;
    // Whether the end of the running Go-To is being listened for.
    bool listening_ = false;
    CallbackGuard<GotoStatus> guard_{this};
};

}  // namespace Telk
