#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "core/threads/CallbackList.h"
#include "core/threads/ControlledCancellable.h"
#include "core/threads/ICancellableThreadContext.h"
#include "core/threads/ITCCancellable.h"
#include "core/threads/ScopedJointCancellable.h"
#include "core/threads/ThreadGroup.h"
#include "core/values/Nullable.h"
#include "link/device/ITelkDevice.h"
#include "link/protocol/CmdRet.h"

namespace Telk {

// Watches the motor controller of one connected mount, so that a controller
// that stops answering, or one that restarted (its axes back at zero and
// reporting themselves not set up), is noticed and never driven from a
// position it no longer knows.
//
// Every exchange of the mount's stack passes `beforeExchange` and is then
// followed by an `Exchange` until its outcome; the axes announce each motion
// command through `beforeMotion`. The controller's axis status is read
// before the next exchange after one went unanswered, after `quiet` without
// any answer, and before every motion command. While that read gets no answer the
// exchange is not sent (Timeout); a stop is never held back for it. Any
// status read, whoever makes it, that shows an axis not set up means the
// controller restarted. A thread of the
// watch's own reads the status when no status read showed the axes set up
// for `quiet`, however busy the link is with other reads (and, while
// exchanges go unanswered, every `retry`), so an idle mount, and one whose
// position a page polls, is watched too.
//
// No answer for `silence` since the last one, though the controller was
// asked meanwhile, means it does not answer. That is found by a thread that
// never waits on the link, within a tick of `silence`, whatever the link's
// read time-out and resend count: an exchange still resending does not hold
// it back. Asked means an exchange went unanswered, or one has waited at
// least `retry` (so an exchange sent a moment before the deadline is given
// its chance). A burst of lost datagrams that the link's resends recover
// within `silence` is an answered exchange and changes nothing. A line that
// hung up (see lineHungUp) is found not answering at once.
//
// Either finding ends the watch for good: every later exchange fails at
// once with Timeout, those still waiting on the link end at the link's next
// look without sending again (Timeout too), and the listeners hear the loss once, on the watch's own thread,
// with no lock held; one that throws keeps none of the others from hearing.
//
// The link's exchanges look at the calling thread's cancellation token; the
// watch joins its end to that token for each exchange it follows, for its
// own status reads, and for whatever runs under `cover` (the mount's worker
// jobs, which also talk to the device directly). Without the thread tokens
// the waiting exchanges run to their end.
//
// Until `start` (the connect's own initialisation of the axes runs before
// it) exchanges pass unchecked. Thread-safe; `stop` lets the watch's
// threads end without waiting for them, `stopAndWait` waits for them.
class ControllerWatch : public std::enable_shared_from_this<ControllerWatch> {
public:
    enum class Loss {
        NotAnswering,
        Restarted,
    };

    struct Timing {
        std::chrono::milliseconds silence{10000};
        std::chrono::milliseconds quiet{2000};
        std::chrono::milliseconds retry{1000};
    };

    explicit ControllerWatch(std::shared_ptr<ITelkDevice> device);
    ControllerWatch(std::shared_ptr<ITelkDevice> device, Timing timing,
                    std::shared_ptr<ITCCancellable> threadTokens = nullptr,
                    std::shared_ptr<ICancellableThreadContext> threadContext = nullptr);
    ~ControllerWatch();
    ControllerWatch(const ControllerWatch&) = delete;
    ControllerWatch& operator=(const ControllerWatch&) = delete;

    // The axes are set up and known: checks begin, the threads start.
    void start();
    // The threads end at their next wake. The watch is over: exchanges
    // still waiting end at the link's next look, and later ones fail at
    // once (Cancel), since nobody is left to watch them.
    void stop();
    // Stops, and waits until the watch's threads have ended, at most until
    // `until`; whether they did. Not from a listener of the watch.
    bool stopAndWait(std::chrono::steady_clock::time_point until);

    // Ok when the exchange may be sent; otherwise why not (Timeout: the
    // controller did not answer the status read, or was found silent;
    // Other: it restarted; Cancel: the caller was cancelled meanwhile, or
    // the watch was stopped).
    CmdRet beforeExchange();
    // The same for a stop (see ScopedStopExchange): it moves nothing, so it
    // goes out whatever the controller's state, unless the controller was
    // found lost or the watch stopped; it never waits for a status read.
    CmdRet beforeStop();

    // One exchange that beforeExchange let through, from its sending to its
    // outcome, on the calling thread. An exchange left without an outcome
    // (its code threw) counts as given up.
    class Exchange {
    public:
        explicit Exchange(ControllerWatch& watch);
        ~Exchange();
        Exchange(const Exchange&) = delete;
        Exchange& operator=(const Exchange&) = delete;
        // Notes the outcome; returns what the caller is to see: an exchange
        // ended because the controller was found lost fails with Timeout.
        CmdRet end(CmdRet outcome);

    private:
        ControllerWatch& watch_;
        bool ended_ = false;
        std::optional<ScopedJointCancellable> joint_;
    };

    // A command that moves an axis or sets its count comes next.
    void beforeMotion();

    // The link's line hung up (a serial line whose far end closed, its
    // adapter pulled): nothing reaches the controller any more, so it is
    // found not answering at once, as `silence` would find it later. Told
    // before `start`, it is found as the watch starts. Any thread; never
    // waits on the link.
    void lineHungUp();

    // Runs fn on the calling thread with the watch's end joined to its
    // token: exchanges fn makes, through the watch or straight to the
    // device, stop waiting once the controller is lost.
    void cover(const std::function<void()>& fn);

    Nullable<Loss> loss() const;
    // Whether the controller was found lost, or its line hung up: a hang-up
    // told before the start counts too, so that a connect the hang-up ended
    // knows its controller lost, although the watch finds the loss only as
    // it starts.
    bool gone() const;
    // False from an exchange that went unanswered until the next answer
    // (the watch's own status reads look for it meanwhile), and for good
    // once the controller is lost. A reply the link's resends recovered
    // counts as an answer.
    bool answering() const;

    CallbackList<void(Loss)> lossListeners;
    // Called after answering() changed, on the thread that changed it, and
    // once more on the watch's own thread when the controller is found lost
    // (before lossListeners), with no lock held; a listener reads
    // answering() for the new value. One that throws keeps none of the
    // others from hearing.
    CallbackList<void()> answeringListeners;

private:
    using Clock = std::chrono::steady_clock;

    // With mutex_ held.
    bool checkDueLocked(Clock::time_point now) const;
    bool answeringLocked() const;
    bool silentLocked(Clock::time_point now) const;
    CmdRet refusalLocked() const;
    void beginAskLocked(Clock::time_point now);
    // True when it changed what answering() gives.
    bool endAskLocked(CmdRetType_::E outcome, Clock::time_point now);
    void findLocked(Loss loss);

    // The watch's end joined to the calling thread's token; empty without
    // thread tokens.
    void joinEnd(std::optional<ScopedJointCancellable>& joint);

    // Reads the first axis's status, with checkMutex_ held; the outcome as
    // beforeExchange gives it.
    CmdRet checkStatus();
    void onStatusRead(const AxisStatus& status);
    // The watch's clock: finds silence, asks for status reads, tells the
    // listeners. Never waits on the link.
    void run();
    // Makes the status reads run() asks for.
    void readStatusWhenAsked();

    const std::shared_ptr<ITelkDevice> device_;
    const Timing timing_;
    const std::shared_ptr<ITCCancellable> threadTokens_;
    const std::shared_ptr<ICancellableThreadContext> threadContext_;
    // Cancelled once the watch is over (a loss found, or stopped).
    const std::shared_ptr<ControlledCancellable> ended_ = std::make_shared<ControlledCancellable>();
    CallbackList<void(AXISID, AxisStatus)>::Handle statusHandle_ = 0;

    // Held while one thread reads the status for everyone.
    std::mutex checkMutex_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool started_ = false;
    bool stopping_ = false;
    Nullable<Loss> loss_;
    // run() asks for a status read.
    bool readDue_ = false;
    Clock::time_point lastAnswered_;
    Clock::time_point lastExchange_;
    Clock::time_point lastConfirmed_;
    // The watch last asked for the status itself.
    Clock::time_point lastAsked_;
    // Exchanges on their way now (the watch's own status reads included).
    int asking_ = 0;
    // Since when the controller has been asked without answering: from the
    // first exchange sent after the last answer (or the answer itself, when
    // exchanges were still waiting for it) until the next answer.
    Nullable<Clock::time_point> askedSince_;
    // An exchange went unanswered after the last answer.
    bool unanswered_ = false;
    // An exchange went unanswered since the status was last read.
    bool uncheckedSilence_ = false;
    // A motion comes: the axes' set-up is read before it goes.
    bool confirmDue_ = false;
    // The link's line hung up.
    bool lineHungUp_ = false;
    // Unanswered exchanges so far.
    std::uint64_t silences_ = 0;

    // The clock and the status reader.
    ThreadGroup threads_;
};

}  // namespace Telk
