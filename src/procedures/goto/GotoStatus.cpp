#include "procedures/goto/GotoStatus.h"

#include <cmath>

#include "astro/coords/IAstroCalc.h"
#include "astro/format/IAstroFormat.h"
#include "mount/connect/IMountConnection.h"
#include "procedures/ui/IUiBlockingMessage.h"

namespace Telk {

const char* const GotoStatus::kNotAnswering = QT_TRANSLATE_NOOP("mount", "The mount does not answer");

GotoStatus::GotoStatus(std::shared_ptr<IMountConnection> mountConnection, std::shared_ptr<IAstroFormat> astroFormat,
                       std::shared_ptr<IAstroCalc> astroCalc, std::shared_ptr<IUiBlockingMessage> blockingMessage)
    : mountConnection_(std::move(mountConnection)),
      astroFormat_(std::move(astroFormat)),
      astroCalc_(std::move(astroCalc)),
      blockingMessage_(std::move(blockingMessage))
{
    // From the threads of the connection and the mount: queued.
    connect(mountConnection_.get(), &IMountConnection::slewToStateChanged, this, &GotoStatus::refresh);
    // A mount that goes away ends its Go-To for the pop-up too.
    connect(mountConnection_.get(), &IMountConnection::mountChanged_q, this, &GotoStatus::refresh);
    mountConnection_->mountChangedListeners.append(guard_.bind([](GotoStatus& self) { self.onMountChanged(); }));
    onMountChanged();
}

GotoStatus::~GotoStatus()
{
    guard_.release();
}

void GotoStatus::onMountChanged()
{
    const std::shared_ptr<IMount> mount = mountConnection_->mountShared();
    std::uint64_t generation;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        generation = ++generation_;
        listening_ = false;
    }
    if (!mount)
        return;
    // Qt connections: they go with the mount.
    connect(mount.get(), &IMount::controllerAnsweringChanged, this, &GotoStatus::refresh);
    const std::weak_ptr<IMount> weak = mount;
    // Direct, on the thread that found the loss: the mount is there to ask
    // why, and the loss is counted before the session's end lets it go.
    connect(
        mount.get(), &IMount::controllerLost, this,
        [lost = guard_.bind([weak](GotoStatus& self) { self.onControllerLost(weak); })] { lost(); },
        Qt::DirectConnection);
    mount->slewToStateListeners.append(guard_.bind([weak, generation](GotoStatus& self) {
        self.onSlewToState(weak, generation);
    }));
    // A Go-To may already run on a mount that just connected.
    onSlewToState(weak, generation);
}

void GotoStatus::onSlewToState(const std::weak_ptr<IMount>& weak, std::uint64_t generation)
{
    const std::shared_ptr<IMount> mount = weak.lock();
    if (!mount || !mount->slewToTarget())
        return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (generation != generation_ || listening_)
            return;
        listening_ = true;
    }
    // The mount calls its completion list once per Go-To end, and only
    // after the running Go-To started: this hears the end of that one.
    mount->slewToDoneListeners.append(guard_.bind([generation](GotoStatus& self, CmdRet result) {
        self.onSlewToDone(generation, result);
    }));
}

void GotoStatus::onSlewToDone(std::uint64_t generation, CmdRet result)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (generation != generation_)
            return;
        listening_ = false;
    }
    emit goToEnded(result.ok());
}

void GotoStatus::onControllerLost(const std::weak_ptr<IMount>& weak)
{
    // Counted first: a Go-To's end seen after the count keeps no message
    // of its own, one seen before is replaced by the one kept here.
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++losses_;
    }
    const std::shared_ptr<IMount> mount = weak.lock();
    const char* const text = mount ? mount->controllerLossMessage() : nullptr;
    if (text && blockingMessage_)
        blockingMessage_->keepMessage(kNotAnsweringContext, text);
}

bool GotoStatus::endedByLoss(const std::shared_ptr<IMount>& mount)
{
    // The mount, while it is still held, knows before it ends the Go-To;
    // once it went, the count taken in its loss tells.
    if (mount && mount->controllerGone())
        return true;
    std::lock_guard<std::mutex> lock(mutex_);
    return losses_ != lossesWhenShown_;
}

void GotoStatus::refresh()
{
    const std::shared_ptr<IMount> mount = mountConnection_->mountShared();
    const bool running = mount && mount->slewToTarget().hasValue();
    if (running) {
        shownSilent_ = !mount->controllerAnswering();
        // A Go-To still shown running after its controller is gone is one
        // the loss ends: counting that loss as seen while it ran would make
        // its end, heard once the mount went, look like a mere silence. The
        // count is read before the mount is asked, and the mount tells it is
        // gone before the loss is counted, so a loss found in between is
        // never taken in.
        std::uint64_t losses;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            losses = losses_;
        }
        if (!mount->controllerGone())
            lossesWhenShown_ = losses;
    } else {
        // A loss has its own message, which says more.
        if (shownRunning_ && shownSilent_ && blockingMessage_ && !endedByLoss(mount))
            blockingMessage_->keepMessage(kNotAnsweringContext, kNotAnswering);
        shownSilent_ = false;
    }
    shownRunning_ = running;
    emit valueChanged();
}

bool GotoStatus::answering()
{
    const std::shared_ptr<IMount> mount = mountConnection_->mountShared();
    return !mount || mount->controllerAnswering();
}

Nullable<MountTarget> GotoStatus::running()
{
    const std::shared_ptr<IMount> mount = mountConnection_->mountShared();
    if (!mount)
        return {};
    return mount->slewToTarget();
}

bool GotoStatus::done()
{
    return !running().hasValue();
}

QString GotoStatus::targetName()
{
    const Nullable<MountTarget> target = running();
    return target ? QString::fromStdString(target.value().name) : QString();
}

QString GotoStatus::targetPosition1()
{
    const Nullable<MountTarget> target = running();
    if (!target)
        return {};
    const AstroCoord& c = target.value().coord;
    switch (static_cast<int>(c.type)) {
    case RDJ2000:
    case RDJNow:
    case HDObsv:
        return QString::fromStdString(astroFormat_->haDec_000(c.coord));
    case AzAltObsv:
        return QString::fromStdString(astroFormat_->azAlt_000(c.coord));
    case CoordType_MountAxis:
        return QString::fromStdString(astroFormat_->axis_000(c.coord));
    default:
        return {};
    }
}

QString GotoStatus::targetPosition2()
{
    const Nullable<MountTarget> target = running();
    if (!target)
        return {};
    const AstroCoord& c = target.value().coord;
    if (c.type != RDJ2000 && c.type != RDJNow && c.type != HDObsv)
        return {};
    return QString::fromStdString(astroFormat_->azAlt_000(astroCalc_->calcCoord(c, AzAltObsv).coord));
}

QString GotoStatus::remainingAngle()
{
    const std::shared_ptr<IMount> mount = mountConnection_->mountShared();
    if (!mount || !mount->slewToTarget())
        return {};
    const Nullable<double> r = mount->slewToRemainingAngle();
    if (!r)
        return {};
    return QString::number(r.value() / M_PI * 180.0, 'f', 1);
}

}  // namespace Telk
