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
class IUiBlockingMessage;

// Every property reads the connected mount's running Go-To. QML thread; the
// end of each Go-To, and the controller's falling silent and answering
// again, are heard on the mount's threads and reach QML queued.
//
// A controller lost for good (silent or restarted) ends the session: the
// mount's message that says why, and what the user is to do about it,
// is kept up (by the blocking message) until the user closes it, Go-To or
// not. A Go-To that ends otherwise, or whose mount goes, while its
// controller does not answer leaves the message that the mount does not
// answer up instead: the pop-up that showed it closes with the Go-To.
class GotoStatus : public IGotoStatus {
    Q_OBJECT
public:
    static constexpr const char* kNotAnsweringContext = "mount";
    static const char* const kNotAnswering;

    GotoStatus(std::shared_ptr<IMountConnection> mountConnection, std::shared_ptr<IAstroFormat> astroFormat,
               std::shared_ptr<IAstroCalc> astroCalc, std::shared_ptr<IUiBlockingMessage> blockingMessage = nullptr);
    ~GotoStatus() override;

    bool done() override;
    QString targetName() override;
    QString targetPosition1() override;
    QString targetPosition2() override;
    QString remainingAngle() override;
    bool answering() override;

private:
    // Takes in what changed and tells QML; on the QML thread.
    void refresh();
    // The running Go-To's target; empty without a mount or a Go-To.
    Nullable<MountTarget> running();
    void onMountChanged();
    // A Go-To started (or the state of one changed): listen for its end.
    void onSlewToState(const std::weak_ptr<IMount>& mount, std::uint64_t generation);
    void onSlewToDone(std::uint64_t generation, CmdRet result);
    // On the thread that found the loss, while the mount is still there.
    void onControllerLost(const std::weak_ptr<IMount>& mount);
    // The Go-To shown running ended with its controller lost.
    bool endedByLoss(const std::shared_ptr<IMount>& mount);

    std::shared_ptr<IMountConnection> mountConnection_;
    std::shared_ptr<IAstroFormat> astroFormat_;
    std::shared_ptr<IAstroCalc> astroCalc_;
    std::shared_ptr<IUiBlockingMessage> blockingMessage_;
    // As QML was last told (QML thread only): a Go-To ran, and its
    // controller did not answer.
    bool shownRunning_ = false;
    bool shownSilent_ = false;
    // The losses counted when a Go-To was last shown running.
    std::uint64_t lossesWhenShown_ = 0;
    std::mutex mutex_;
    // Counts the mounts seen; what an earlier mount reports is not heard.
    std::uint64_t generation_ = 0;
    // Controllers lost so far, of any mount.
    std::uint64_t losses_ = 0;
    // Whether the end of the running Go-To is being listened for.
    bool listening_ = false;
    CallbackGuard<GotoStatus> guard_{this};
};

}  // namespace Telk
