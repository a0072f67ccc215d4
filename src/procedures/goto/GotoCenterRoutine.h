#pragma once

#include <memory>
#include <mutex>

#include "link/protocol/CmdRet.h"
#include "procedures/common/CallbackGuard.h"
#include "procedures/goto/IGotoCenterRoutine.h"
#include "mount/object/GoToHandle.h"

namespace Telk {

class CenteringUIStub;
class IMountConnection;
class IShortMessageSink;

// Go-To with centring, as the object information page starts it: when the
// mount arrives (and only then), the centring page opens; the Centre button
// syncs the mount on the target and closes the page, or leaves it open with
// a message when the sync fails. A new start replaces the target at any
// time; only the end of the Go-To started last opens the page.
class GotoCenterRoutine : public IGotoCenterRoutine {
public:
    GotoCenterRoutine(std::shared_ptr<IMountConnection> mountConnection, std::shared_ptr<CenteringUIStub> centeringUI,
                      std::shared_ptr<IShortMessageSink> messageSink);
    ~GotoCenterRoutine() override;

    // QML thread.
    void start(const MountTarget& target) override;

    // The steps: the Go-To ended (on its task's thread); Centre pressed (QML
    // thread); the sync (on a thread of its own).
    void onSlewToDone(const std::weak_ptr<GoToHandle>& goTo, CmdRet result);
    void centeringUI_centered();
    void bg_centeringUI_centered();

private:
    MountTarget target();

    std::shared_ptr<IMountConnection> mountConnection_;
    std::shared_ptr<CenteringUIStub> centeringUI_;
    std::shared_ptr<IShortMessageSink> messageSink_;
    // The target is written on the QML thread and read by the Go-To's and
    // the sync's threads.
    std::mutex mutex_;
    MountTarget target_;
    // The Go-To whose end opens the page: the one started last.
    std::shared_ptr<GoToHandle> goTo_;
    CallbackGuard<GotoCenterRoutine> guard_{this};
};

}  // namespace Telk
