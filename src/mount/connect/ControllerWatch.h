#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>

#include "core/threads/CallbackList.h"
#include "core/values/Nullable.h"
#include "link/device/ITelkDevice.h"
#include "link/protocol/CmdRet.h"

namespace Telk {

// Watches the motor controller of one connected mount, so that a controller
// that stops answering, or one that restarted (its axes back at zero and
// reporting themselves not set up), is noticed and never driven from a
// position it no longer knows.
//
// Every exchange of the mount's stack passes `beforeExchange` and reports
// its outcome to `afterExchange`; the axes announce each motion command
// through `beforeMotion`. The controller's axis status is read before the
// next exchange after one went unanswered, after `quiet` without any
// answer, and before a motion command when no status read in the last
// `confirm` showed the axes set up. While that read gets no answer the
// exchange is not sent (Timeout). Any status read, whoever makes it, that
// shows an axis not set up means the controller restarted. A thread of the
// watch's own reads the status when no status read showed the axes set up
// for `quiet`, however busy the link is with other reads (and, while
// exchanges go unanswered, every `retry`), so an idle mount, and one whose
// position a page polls, is watched too. No answer for `silence`, though something was asked, means the
// controller does not answer. A burst of lost datagrams that the link's
// resends recover is an answered exchange and changes nothing.
//
// Either finding ends the watch for good: every later exchange fails at
// once with Timeout, and the listeners hear the loss once, on the watch's
// own thread, with no lock held; one that throws keeps none of the others
// from hearing.
//
// Until `start` (the connect's own initialisation of the axes runs before
// it) exchanges pass unchecked. Thread-safe; `stop` lets the watch's thread
// end without waiting for it.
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
        std::chrono::milliseconds confirm{1000};
    };

    explicit ControllerWatch(std::shared_ptr<ITelkDevice> device);
    ControllerWatch(std::shared_ptr<ITelkDevice> device, Timing timing);
    ~ControllerWatch();
    ControllerWatch(const ControllerWatch&) = delete;
    ControllerWatch& operator=(const ControllerWatch&) = delete;

    // The axes are set up and known: checks begin, the thread starts.
    void start();
    // The thread ends at its next wake; exchanges are no longer checked.
    void stop();

    // Ok when the exchange may be sent; otherwise why not (Timeout: the
    // controller did not answer the status read, or was found silent;
    // Other: it restarted; Cancel: the caller was cancelled meanwhile).
    CmdRet beforeExchange();
    void afterExchange(CmdRetType_::E outcome);
    // A command that moves an axis or sets its count comes next.
    void beforeMotion();

    Nullable<Loss> loss() const;
    // False from an exchange that went unanswered until the next answer
    // (the watch's own status reads look for it meanwhile), and for good
    // once the controller is lost. A reply the link's resends recovered
    // counts as an answer.
    bool answering() const;

    CallbackList<void(Loss)> lossListeners;

private:
    using Clock = std::chrono::steady_clock;

    // With mutex_ held.
    bool checkDueLocked(Clock::time_point now) const;
    void noteOutcomeLocked(CmdRetType_::E outcome, Clock::time_point now);
    void findLocked(Loss loss);

    // Reads the first axis's status, with checkMutex_ held; the outcome as
    // beforeExchange gives it.
    CmdRet checkStatus();
    void onStatusRead(const AxisStatus& status);
    void run();

    const std::shared_ptr<ITelkDevice> device_;
    const Timing timing_;
    CallbackList<void(AXISID, AxisStatus)>::Handle statusHandle_ = 0;

    // Held while one thread reads the status for everyone.
    std::mutex checkMutex_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool started_ = false;
    bool stopping_ = false;
    Nullable<Loss> loss_;
    bool lossTold_ = false;
    Clock::time_point lastAnswered_;
    Clock::time_point lastExchange_;
    Clock::time_point lastConfirmed_;
    // The watch last asked for the status itself.
    Clock::time_point lastAsked_;
    // An exchange went unanswered after the last answer.
    bool unanswered_ = false;
    // An exchange went unanswered since the status was last read.
    bool uncheckedSilence_ = false;
    // A motion comes and the axes' set-up was not confirmed lately.
    bool confirmDue_ = false;
    // Unanswered exchanges so far.
    std::uint64_t silences_ = 0;
};

}  // namespace Telk
