/*
 * Keeps the Wi-Fi module's last read setting, the pending wanted setting, the last write result
 * and the last failure in one Shared block, which the worker's jobs and the getters reach under
 * stateMutex. Each job fetches a planner from the link when it runs, sets busy, calls the planner,
 * stores the outcome and emits stateChanged through the owner pointer. A write needs a read
 * setting first and carries on a multi-call write with the writeState of the last result. The
 * destructor detaches the owner, so jobs that end later notify nobody.
 */
#include "wifi/WifiConfig.h"

#include <mutex>

namespace Telk {

// Held by shared_ptr in the owner and in each queued job, so a job can outlive the WifiConfig.
struct WifiConfig::Shared {
    WifiConfigLink link;

    mutable std::mutex stateMutex;
    bool busy = false;
    Nullable<WifiSetting> current;
    // The wanted setting of a write that has not finished.
    Nullable<WifiSetting> pending;
    // Its writeState seeds the next write; proceedNextAsync clears it when nothing is pending, so
    // the next write starts from a default state.
    Nullable<WMWriteResult> lastResult;
    Nullable<WMFailure> failure;

    // Held while notifying, so that the owner is never destroyed during
    // an emission; cleared by the owner's destructor.
    std::mutex ownerMutex;
    WifiConfig* owner = nullptr;

    // Asked afresh on each use; null when the link has no planner function or that function
    // returns none.
    std::shared_ptr<IWMProgrammerPlanner> planner() const { return link.planner ? link.planner() : nullptr; }

    void notify()
    {
        std::lock_guard<std::mutex> lock(ownerMutex);
        if (owner)
            emit owner->stateChanged();
    }

    void setBusy(bool on)
    {
        {
            std::lock_guard<std::mutex> lock(stateMutex);
            busy = on;
        }
        notify();
    }

    void read(IWMProgrammerPlanner& p)
    {
        setBusy(true);
        Nullable<WifiSetting> s = p.readWifiSetting();
        const Nullable<WMFailure> why = p.lastFailure();
        {
            std::lock_guard<std::mutex> lock(stateMutex);
            current = std::move(s);
            failure = why;
            busy = false;
        }
        notify();
    }

    void write(IWMProgrammerPlanner& p, const WifiSetting& wanted)
    {
        WifiSetting from;
        WMProgrammerPlannerWriteState writeState;
        {
            std::lock_guard<std::mutex> lock(stateMutex);
            // Without a read setting there is nothing to plan from: the job ends without touching
            // busy, failure or the result.
            if (current.isNull())
                return;
            from = current.value();
            if (lastResult.hasValue())
                writeState = lastResult.value().writeState;
            busy = true;
        }
        notify();
        bool letGo = false;
        // letGo records whether the planner invoked this callback, and the link's own callback
        // runs inside it, before the step that moves the link.
        const WMWriteResult result = p.apply(writeState, from, wanted, [this, &letGo] {
            letGo = true;
            if (link.beforeLinkMoves)
                link.beforeLinkMoves();
        });
        const Nullable<WMFailure> why = p.lastFailure();
        {
            std::lock_guard<std::mutex> lock(stateMutex);
            failure = why;
            // The module has changed: what was read no longer holds.
            current.reset();
            // Anything short of a finished, successful write keeps wanted pending, e.g. ok with
            // allDone false after a step that cut the link, or a failed step.
            if (result.ok && result.allDone)
                pending.reset();
            else
                pending = wanted;
            lastResult = result;
            busy = false;
        }
        notify();
        // A mount let go takes no motion any more: its session ends, also
        // should the write have stopped short of moving the link.
        if ((result.needConnect.hasValue() || letGo) && link.interruptionDisconnect)
            link.interruptionDisconnect();
    }

    void writeBothAndRead(IWMProgrammerPlanner& p)
    {
        setBusy(true);
        const bool both = p.writeWifiModeBoth();
        Nullable<WifiSetting> s;
        // A failed switch to both modes leaves current as it was; failure still records why.
        if (both)
            s = p.readWifiSetting();
        const Nullable<WMFailure> why = p.lastFailure();
        {
            std::lock_guard<std::mutex> lock(stateMutex);
            if (both)
                current = std::move(s);
            failure = why;
        }
        setBusy(false);
    }

    void readThenWritePending(IWMProgrammerPlanner& p)
    {
        read(p);
        Nullable<WifiSetting> wanted;
        {
            std::lock_guard<std::mutex> lock(stateMutex);
            // A failed read leaves pending in place for a later call of proceedNextAsync.
            if (current.isNull())
                return;
            wanted = pending;
        }
        if (wanted.hasValue())
            write(p, wanted.value());
    }
};

namespace {

// A job that runs `body` with the planner of the moment, or does nothing
// when there is none. It keeps the shared state and the planner alive.
template <typename Body>
std::function<void()> plannerJob(std::shared_ptr<WifiConfig::Shared> shared, Body body)
{
    // The planner is looked up when the job runs, not when it is queued, so a link dropped in
    // between makes the job do nothing.
    return [shared = std::move(shared), body = std::move(body)]() {
        if (auto p = shared->planner())
            body(*shared, *p);
    };
}

}  // namespace

WifiConfig::WifiConfig(WifiConfigLink link, QObject* parent)
    : IWifiConfig(parent), shared_(std::make_shared<Shared>())
{
    qRegisterMetaType<WifiSetting>();
    qRegisterMetaType<WifiAPSetting>();
    qRegisterMetaType<WifiSTASetting>();
    qRegisterMetaType<WMWriteResult>();
    shared_->link = std::move(link);
    shared_->owner = this;
}

WifiConfig::~WifiConfig()
{
    // Waits for any emission in progress, then detaches, so later notifies do nothing.
    std::lock_guard<std::mutex> lock(shared_->ownerMutex);
    shared_->owner = nullptr;
}

bool WifiConfig::busy() const
{
    std::lock_guard<std::mutex> lock(shared_->stateMutex);
    return shared_->busy;
}

Nullable<WifiSetting> WifiConfig::currentSetting() const
{
    std::lock_guard<std::mutex> lock(shared_->stateMutex);
    return shared_->current;
}

Nullable<WMWriteResult> WifiConfig::lastWriteResult() const
{
    std::lock_guard<std::mutex> lock(shared_->stateMutex);
    return shared_->lastResult;
}

Nullable<WMFailure> WifiConfig::lastFailure() const
{
    std::lock_guard<std::mutex> lock(shared_->stateMutex);
    return shared_->failure;
}

void WifiConfig::enterPage()
{
    // Once a write has a result, entering the page keeps that result instead of reading again;
    // proceedNextAsync clears it.
    if (lastWriteResult().isNull())
        readAsync();
}

void WifiConfig::readAsync()
{
    worker_.runOne(plannerJob(shared_, [](Shared& s, IWMProgrammerPlanner& p) { s.read(p); }));
}

void WifiConfig::writeWifiBothAndReadAsync()
{
    worker_.runOne(plannerJob(shared_, [](Shared& s, IWMProgrammerPlanner& p) { s.writeBothAndRead(p); }));
}

void WifiConfig::writeAsync(Telk::WifiSetting settings)
{
    worker_.runOne(plannerJob(shared_, [wanted = std::move(settings)](Shared& s, IWMProgrammerPlanner& p) {
        s.write(p, wanted);
    }));
}

void WifiConfig::proceedNextAsync()
{
    bool hasPending;
    {
        std::lock_guard<std::mutex> lock(shared_->stateMutex);
        hasPending = shared_->pending.hasValue();
        // Forgetting the result also drops its writeState, e.g. staWritten, before the new read.
        if (!hasPending)
            shared_->lastResult.reset();
    }
    if (hasPending) {
        worker_.runOne(plannerJob(shared_, [](Shared& s, IWMProgrammerPlanner& p) { s.readThenWritePending(p); }));
        return;
    }
    shared_->notify();
    readAsync();
}

// Runs on the calling thread, outside worker_, so nothing orders it against queued jobs.
void WifiConfig::read()
{
    if (auto p = shared_->planner())
        shared_->read(*p);
}

void WifiConfig::write(const WifiSetting& wanted)
{
    if (auto p = shared_->planner())
        shared_->write(*p, wanted);
}

}  // namespace Telk
