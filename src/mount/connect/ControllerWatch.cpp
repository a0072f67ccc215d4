#include "mount/connect/ControllerWatch.h"

#include <algorithm>
#include <exception>
#include <system_error>

#include "core/log/MzLog.h"

namespace Telk {

namespace {
// How often the watch's clock looks at the time.
constexpr std::chrono::milliseconds kTick{100};
}  // namespace

ControllerWatch::ControllerWatch(std::shared_ptr<ITelkDevice> device) : ControllerWatch(std::move(device), Timing{}) {}

ControllerWatch::ControllerWatch(std::shared_ptr<ITelkDevice> device, Timing timing,
                                 std::shared_ptr<ITCCancellable> threadTokens,
                                 std::shared_ptr<ICancellableThreadContext> threadContext)
    : device_(std::move(device)),
      timing_(timing),
      threadTokens_(std::move(threadTokens)),
      threadContext_(std::move(threadContext)),
      lastAnswered_(Clock::now()),
      lastExchange_(lastAnswered_),
      lastConfirmed_(lastAnswered_),
      lastAsked_(lastAnswered_)
{
}

ControllerWatch::~ControllerWatch() { stop(); }

void ControllerWatch::start()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (started_ || stopping_)
            return;
        started_ = true;
        // The connect's exchanges just got their answers and set the axes up.
        lastAnswered_ = lastExchange_ = lastConfirmed_ = lastAsked_ = Clock::now();
        askedSince_.reset();
        if (asking_ > 0)
            askedSince_ = lastAnswered_;
        if (lineHungUp_)
            findLocked(Loss::NotAnswering);
    }
    const std::weak_ptr<ControllerWatch> weak = weak_from_this();
    statusHandle_ = device_->axisStatusRead.append([weak](AXISID, AxisStatus status) {
        if (const std::shared_ptr<ControllerWatch> self = weak.lock())
            self->onStatusRead(status);
    });
    // The threads keep the watch (and the device) until they end.
    try {
        threads_.start([self = shared_from_this()] { self->run(); });
    } catch (const std::system_error& e) {
        MzLog("Controller watch: no thread (%s): a lost controller is held back but not reported", e.what());
    }
    try {
        threads_.start([self = shared_from_this()] { self->readStatusWhenAsked(); });
    } catch (const std::system_error& e) {
        MzLog("Controller watch: no status reader (%s): the status is read before exchanges only", e.what());
    }
}

void ControllerWatch::stop()
{
    bool wasStarted;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        wasStarted = started_ && !stopping_;
        stopping_ = true;
    }
    ended_->cancel();
    wake_.notify_all();
    if (wasStarted)
        device_->axisStatusRead.remove(statusHandle_);
}

bool ControllerWatch::stopAndWait(std::chrono::steady_clock::time_point until)
{
    stop();
    return threads_.join(until);
}

Nullable<ControllerWatch::Loss> ControllerWatch::loss() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return loss_;
}

bool ControllerWatch::gone() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return loss_.hasValue() || lineHungUp_;
}

bool ControllerWatch::answering() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return answeringLocked();
}

bool ControllerWatch::answeringLocked() const { return !loss_ && !unanswered_; }

bool ControllerWatch::checkDueLocked(Clock::time_point now) const
{
    return uncheckedSilence_ || confirmDue_ || now - lastAnswered_ >= timing_.quiet;
}

bool ControllerWatch::silentLocked(Clock::time_point now) const
{
    if (!askedSince_ || now - lastAnswered_ < timing_.silence)
        return false;
    return unanswered_ || now - askedSince_.value() >= timing_.retry;
}

CmdRet ControllerWatch::refusalLocked() const { return loss_ ? CmdRetType_::Timeout : CmdRetType_::Cancel; }

void ControllerWatch::beginAskLocked(Clock::time_point now)
{
    ++asking_;
    if (!askedSince_)
        askedSince_ = now;
}

bool ControllerWatch::endAskLocked(CmdRetType_::E outcome, Clock::time_point now)
{
    --asking_;
    const bool wasAnswering = answeringLocked();
    switch (outcome) {
    case CmdRetType_::Cancel:
        // The asking thread gave up; the controller was not heard either way.
        if (!unanswered_ && asking_ == 0)
            askedSince_.reset();
        return false;
    case CmdRetType_::Timeout:
        lastExchange_ = now;
        unanswered_ = true;
        uncheckedSilence_ = true;
        ++silences_;
        break;
    default:
        // Nak and replies that do not decode are answers too.
        lastExchange_ = now;
        lastAnswered_ = now;
        unanswered_ = false;
        askedSince_.reset();
        // Exchanges that waited for this one are asked from now on.
        if (asking_ > 0)
            askedSince_ = now;
        break;
    }
    return answeringLocked() != wasAnswering;
}

void ControllerWatch::findLocked(Loss loss)
{
    if (loss_ || !started_ || stopping_)
        return;
    loss_ = loss;
    // Whatever still waits on the link ends at its next look.
    ended_->cancel();
    wake_.notify_all();
}

void ControllerWatch::joinEnd(std::optional<ScopedJointCancellable>& joint)
{
    if (threadTokens_ && threadContext_)
        joint.emplace(*threadTokens_, *threadContext_, ended_);
}

void ControllerWatch::cover(const std::function<void()>& fn)
{
    std::optional<ScopedJointCancellable> joint;
    joinEnd(joint);
    fn();
}

CmdRet ControllerWatch::beforeExchange()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (loss_ || stopping_)
            return refusalLocked();
        if (!started_ || !checkDueLocked(Clock::now()))
            return CmdRetType_::Ok;
    }
    // One thread reads the status; the others then find it fresh.
    std::lock_guard<std::mutex> check(checkMutex_);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (loss_ || stopping_)
            return refusalLocked();
        if (!checkDueLocked(Clock::now()))
            return CmdRetType_::Ok;
    }
    return checkStatus();
}

CmdRet ControllerWatch::beforeStop()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (loss_ || stopping_)
        return refusalLocked();
    return CmdRetType_::Ok;
}

ControllerWatch::Exchange::Exchange(ControllerWatch& watch) : watch_(watch)
{
    {
        std::lock_guard<std::mutex> lock(watch_.mutex_);
        watch_.beginAskLocked(Clock::now());
    }
    watch_.joinEnd(joint_);
}

ControllerWatch::Exchange::~Exchange()
{
    if (!ended_)
        end(CmdRetType_::Cancel);
}

CmdRet ControllerWatch::Exchange::end(CmdRet outcome)
{
    if (ended_)
        return outcome;
    ended_ = true;
    joint_.reset();
    CmdRet seen = outcome;
    bool changed;
    {
        std::lock_guard<std::mutex> lock(watch_.mutex_);
        changed = watch_.endAskLocked(outcome.type, Clock::now());
        // Ended by the watch rather than by the caller's own token.
        if (outcome.type == CmdRetType_::Cancel && watch_.loss_)
            seen = watch_.refusalLocked();
    }
    if (changed)
        watch_.answeringListeners.callGuarded("Controller watch");
    return seen;
}

void ControllerWatch::beforeMotion()
{
    // However fresh the last look, the controller may have restarted since:
    // the status is read before every motion, whatever the command set
    // (the letter commands' Go-To reads it on its own, the extended ones
    // read nothing before they move).
    std::lock_guard<std::mutex> lock(mutex_);
    if (started_)
        confirmDue_ = true;
}

void ControllerWatch::lineHungUp()
{
    std::lock_guard<std::mutex> lock(mutex_);
    lineHungUp_ = true;
    findLocked(Loss::NotAnswering);
}

CmdRet ControllerWatch::checkStatus()
{
    std::uint64_t silencesBefore;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        silencesBefore = silences_;
        lastAsked_ = Clock::now();
    }
    // One axis tells: a controller restarts as a whole. The reply reaches
    // onStatusRead first.
    CmdRet read;
    {
        Exchange asked(*this);
        read = asked.end(device_->updateAxisStatus(AXIS1).ret);
    }
    std::lock_guard<std::mutex> lock(mutex_);
    if (loss_)
        return loss_.value() == Loss::Restarted ? CmdRetType_::Other : CmdRetType_::Timeout;
    if (stopping_)
        return CmdRetType_::Cancel;
    if (read.type == CmdRetType_::Cancel || read.type == CmdRetType_::Timeout)
        return read;
    // Answered (with a status, or a refusal that tells nothing more). A
    // silence another thread met meanwhile still wants its own look.
    if (silences_ == silencesBefore)
        uncheckedSilence_ = false;
    confirmDue_ = false;
    return CmdRetType_::Ok;
}

void ControllerWatch::onStatusRead(const AxisStatus& status)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (status.c3Bit0Clear) {
        // Powered up again since the connect: its count is not where the
        // mount points, and nothing may be driven from it.
        findLocked(Loss::Restarted);
        return;
    }
    lastConfirmed_ = Clock::now();
    confirmDue_ = false;
}

void ControllerWatch::run()
{
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stopping_) {
        if (loss_) {
            const Loss loss = loss_.value();
            lock.unlock();
            MzLog("Controller watch: %s", loss == Loss::NotAnswering ? "the controller does not answer"
                                                                      : "the controller restarted (axes not set up)");
            // Each listener is told, whatever another throws; nothing may
            // leave this thread: it would end the process.
            answeringListeners.callGuarded("Controller watch");
            lossListeners.callGuarded("Controller watch", loss);
            return;
        }
        wake_.wait_for(lock, kTick);
        if (stopping_ || loss_)
            continue;
        const Clock::time_point now = Clock::now();
        if (silentLocked(now)) {
            findLocked(Loss::NotAnswering);
            continue;
        }
        // Position reads and the like answer without telling whether the
        // axes are still set up: however busy the link, the status is
        // looked at once every `quiet`.
        const bool unconfirmed = now - std::max(lastConfirmed_, lastAsked_) >= timing_.quiet;
        const bool retry = unanswered_ && now - lastExchange_ >= timing_.retry;
        if ((unconfirmed || retry) && !readDue_) {
            readDue_ = true;
            wake_.notify_all();
        }
    }
}

void ControllerWatch::readStatusWhenAsked()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || loss_ || readDue_; });
        if (stopping_ || loss_)
            return;
        lock.unlock();
        try {
            std::lock_guard<std::mutex> check(checkMutex_);
            checkStatus();
        } catch (const std::exception& e) {
            MzLog("Controller watch: the status read failed: %s", e.what());
        } catch (...) {
            MzLog("Controller watch: the status read failed");
        }
        lock.lock();
        // Asked again, if still due, at the clock's next look.
        readDue_ = false;
    }
}

}  // namespace Telk
