#include "procedures/goto/GotoCenterRoutine.h"

#include <QCoreApplication>
#include <thread>

#include "core/ui/IShortMessageSink.h"
#include "mount/connect/IMountConnection.h"
#include "procedures/goto/CenteringUIStub.h"

namespace Telk {

GotoCenterRoutine::GotoCenterRoutine(std::shared_ptr<IMountConnection> mountConnection,
                                     std::shared_ptr<CenteringUIStub> centeringUI,
                                     std::shared_ptr<IShortMessageSink> messageSink)
    : mountConnection_(std::move(mountConnection)),
      centeringUI_(std::move(centeringUI)),
      messageSink_(std::move(messageSink))
{
    target_.coord = {{0.0, 0.0}, RDJNow};
}

GotoCenterRoutine::~GotoCenterRoutine()
{
    // No step of this routine runs from now on: not the Go-To's, not a
    // sync's, not the centring page's.
    guard_.release();
}

MountTarget GotoCenterRoutine::target()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return target_;
}

void GotoCenterRoutine::start(const MountTarget& target)
{
    {
        // The end of an earlier Go-To, which this one replaces, is not heard.
        std::lock_guard<std::mutex> lock(mutex_);
        target_ = target;
        goTo_.reset();
    }
    const std::shared_ptr<IMount> mount = mountConnection_->mountShared();
    if (!mount)
        return;
    const std::shared_ptr<GoToHandle> goTo = mount->startGoTo(target);
    if (!goTo)
        return;  // refused: it never ends
    {
        std::lock_guard<std::mutex> lock(mutex_);
        goTo_ = goTo;
    }
    goTo->onEnded(guard_.bind([weak = std::weak_ptr<GoToHandle>(goTo)](GotoCenterRoutine& self, CmdRet result) {
        self.onSlewToDone(weak, result);
    }));
}

void GotoCenterRoutine::onSlewToDone(const std::weak_ptr<GoToHandle>& goTo, CmdRet result)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!goTo_ || goTo_ != goTo.lock())
            return;  // a Go-To this routine no longer waits for
        goTo_.reset();
    }
    if (!result.ok())
        return;
    const MountTarget t = target();
    centeringUI_->showTarget(t.name, t.coord,
                             guard_.bind([](GotoCenterRoutine& self) { self.centeringUI_centered(); }));
}

void GotoCenterRoutine::centeringUI_centered()
{
    std::thread(guard_.bind([](GotoCenterRoutine& self) { self.bg_centeringUI_centered(); })).detach();
}

void GotoCenterRoutine::bg_centeringUI_centered()
{
    const std::shared_ptr<IMount> mount = mountConnection_->mountShared();
    if (!mount)
        return;
    const MountTarget t = target();
    const SyncResult synced = mount->syncToResult(t.coord, t.name);
    if (synced.ret.ok())
        emit centeringUI_->shouldInclusivePop();
    else if (!synced.refused())  // a refusal the mount has explained already
        messageSink_->showShortMessage(QCoreApplication::translate("mount", "Communication error").toUtf8().constData());
}

}  // namespace Telk
