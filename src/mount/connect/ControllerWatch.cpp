#include "mount/connect/ControllerWatch.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>

#include "core/log/MzLog.h"

namespace Telk {

namespace {
// How often the watch's thread looks at the clock.
constexpr std::chrono::milliseconds kTick{100};
}  // namespace

ControllerWatch::ControllerWatch(std::shared_ptr<ITelkDevice> device) : ControllerWatch(std::move(device), Timing{}) {}

ControllerWatch::ControllerWatch(std::shared_ptr<ITelkDevice> device, Timing timing)
    : device_(std::move(device)),
      timing_(timing),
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
    }
    const std::weak_ptr<ControllerWatch> weak = weak_from_this();
    statusHandle_ = device_->axisStatusRead.append([weak](AXISID, AxisStatus status) {
        if (const std::shared_ptr<ControllerWatch> self = weak.lock())
            self->onStatusRead(status);
    });
    try {
        // The thread keeps the watch (and the device) until it ends.
        std::thread([self = shared_from_this()] { self->run(); }).detach();
    } catch (const std::system_error& e) {
        MzLog("Controller watch: no thread (%s): a lost controller is held back but not reported", e.what());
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
    wake_.notify_all();
    if (wasStarted)
        device_->axisStatusRead.remove(statusHandle_);
}

Nullable<ControllerWatch::Loss> ControllerWatch::loss() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return loss_;
}

bool ControllerWatch::answering() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return !loss_ && !unanswered_;
}

bool ControllerWatch::checkDueLocked(Clock::time_point now) const
{
    return uncheckedSilence_ || confirmDue_ || now - lastAnswered_ >= timing_.quiet;
}

void ControllerWatch::noteOutcomeLocked(CmdRetType_::E outcome, Clock::time_point now)
{
    switch (outcome) {
    case CmdRetType_::Cancel:
        // The asking thread gave up; the controller was not heard either way.
        return;
    case CmdRetType_::Timeout:
        lastExchange_ = now;
        unanswered_ = true;
        uncheckedSilence_ = true;
        ++silences_;
        return;
    default:
        // Nak and replies that do not decode are answers too.
        lastExchange_ = now;
        lastAnswered_ = now;
        unanswered_ = false;
        return;
    }
}

void ControllerWatch::findLocked(Loss loss)
{
    if (loss_ || !started_ || stopping_)
        return;
    loss_ = loss;
    wake_.notify_all();
}

CmdRet ControllerWatch::beforeExchange()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (loss_)
            return CmdRetType_::Timeout;
        if (!started_ || stopping_ || !checkDueLocked(Clock::now()))
            return CmdRetType_::Ok;
    }
    // One thread reads the status; the others then find it fresh.
    std::lock_guard<std::mutex> check(checkMutex_);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (loss_)
            return CmdRetType_::Timeout;
        if (!checkDueLocked(Clock::now()))
            return CmdRetType_::Ok;
    }
    return checkStatus();
}

void ControllerWatch::afterExchange(CmdRetType_::E outcome)
{
    std::lock_guard<std::mutex> lock(mutex_);
    noteOutcomeLocked(outcome, Clock::now());
}

void ControllerWatch::beforeMotion()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (started_ && Clock::now() - lastConfirmed_ >= timing_.confirm)
        confirmDue_ = true;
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
    const CmdResp<AxisStatus> status = device_->updateAxisStatus(AXIS1);
    std::lock_guard<std::mutex> lock(mutex_);
    noteOutcomeLocked(status.ret.type, Clock::now());
    if (loss_)
        return loss_.value() == Loss::Restarted ? CmdRetType_::Other : CmdRetType_::Timeout;
    if (status.ret.type == CmdRetType_::Cancel || status.ret.type == CmdRetType_::Timeout)
        return status.ret;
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
            if (lossTold_)
                break;
            lossTold_ = true;
            const Loss loss = loss_.value();
            lock.unlock();
            MzLog("Controller watch: %s", loss == Loss::NotAnswering ? "the controller does not answer"
                                                                      : "the controller restarted (axes not set up)");
            // Each listener is told, whatever another throws; nothing may
            // leave this thread: it would end the process.
            lossListeners.callGuarded("Controller watch", loss);
            lock.lock();
            break;
        }
        wake_.wait_for(lock, kTick);
        if (stopping_ || loss_)
            continue;
        const Clock::time_point now = Clock::now();
        if (unanswered_ && now - lastAnswered_ >= timing_.silence) {
            findLocked(Loss::NotAnswering);
            continue;
        }
        // Position reads and the like answer without telling whether the
        // axes are still set up: however busy the link, the status is
        // looked at once every `quiet`.
        const bool unconfirmed = now - std::max(lastConfirmed_, lastAsked_) >= timing_.quiet;
        const bool retry = unanswered_ && now - lastExchange_ >= timing_.retry;
        if (!unconfirmed && !retry)
            continue;
        lock.unlock();
        try {
            std::lock_guard<std::mutex> check(checkMutex_);
            checkStatus();
        } catch (const std::exception& e) {
            MzLog("Controller watch: the status read failed: %s", e.what());
        }
        lock.lock();
    }
}

}  // namespace Telk
