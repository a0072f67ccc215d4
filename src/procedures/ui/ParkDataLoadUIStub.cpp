/*
 * Lets a mount thread block on a question that the pages show, through a promise and future pair
 * renewed under mutex_ for each question. ask() makes a fresh promise, numbers the question in
 * asked_, emits shouldShow and waits on the future. setResult, closeQuestions and a cancelled
 * asker all settle the question through answerLocked, which sets the promise at most once. Once
 * closed_ is set at quit or destruction, every later ask returns Cancel at once.
 */
#include "procedures/ui/ParkDataLoadUIStub.h"

#include <QCoreApplication>
#include <QThread>
#include <chrono>

#include "core/log/MzLog.h"

namespace Telk {

namespace {
// How often a question that may be withdrawn looks for the user's answer.
constexpr unsigned long kAnswerLookMs = 20;
}  // namespace

ParkDataLoadUIStub::ParkDataLoadUIStub(QObject* parent) : QObject(parent)
{
    // Connected only when an application exists, so threads still waiting are released as it
    // quits.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &ParkDataLoadUIStub::closeQuestions);
}

ParkDataLoadUIStub::~ParkDataLoadUIStub() { closeQuestions(); }

ParkDataLoadOption_::E ParkDataLoadUIStub::askParkDataLoad() { return ask(nullptr); }

ParkDataLoadOption_::E ParkDataLoadUIStub::askParkDataLoad(ICancellable& cancel) { return ask(&cancel); }

ParkDataLoadOption_::E ParkDataLoadUIStub::ask(ICancellable* cancel)
{
    std::future<ParkDataLoadOption_::E> answer;
    std::uint64_t question;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (closed_)
            return ParkDataLoadOption_::Cancel;
        // Blocking the pages' thread would keep the question from ever being shown.
        if (QThread::currentThread() == thread()) {
            MzLog("Park data question asked on the pages' thread: answered Cancel");
            return ParkDataLoadOption_::Cancel;
        }
        if (cancel && cancel->isCancelled())
            return ParkDataLoadOption_::Cancel;
        // A fresh question: an earlier answer never reaches it.
        pending_ = std::promise<ParkDataLoadOption_::E>();
        answered_ = false;
        waiting_ = pending_.get_future();
        // The future is moved out so the wait happens outside the lock.
        answer = std::move(waiting_);
        question = ++asked_;
    }
    emit shouldShow();
    if (cancel) {
        // The answer is looked for every kAnswerLookMs; a cancel ends the
        // wait at once.
        while (answer.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            // A false return keeps looking for the answer; a true return means the asker gave up.
            if (!cancel->sleepAwaitCancel(kAnswerLookMs))
                continue;
            bool withdrawn = false;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                // Only this question, still unanswered, is withdrawn. If asked_ has moved on (for
                // example to 3 while question is 2), the newer question's promise is left alone.
                if (asked_ == question && !answered_) {
                    answerLocked(ParkDataLoadOption_::Cancel);
                    withdrawn = true;
                }
            }
            if (withdrawn) {
                MzLog("Park data question withdrawn: its asker gave up");
                emit shouldClose();
            }
            // get() below then yields the Cancel set here, an answer that arrived just before, or
            // broken_promise.
            break;
        }
    }
    try {
        return answer.get();
    } catch (const std::future_error&) {
        // A newer question replaced this one before it was answered.
        return ParkDataLoadOption_::Cancel;
    }
}

void ParkDataLoadUIStub::setResult(ParkDataLoadOption_::E value)
{
    // Any other int QML passes, such as 7, becomes Cancel.
    switch (value) {
    case ParkDataLoadOption_::Discard:
    case ParkDataLoadOption_::Load:
    case ParkDataLoadOption_::Cancel:
        break;
    default:
        value = ParkDataLoadOption_::Cancel;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    answerLocked(value);
}

void ParkDataLoadUIStub::closeQuestions()
{
    std::lock_guard<std::mutex> lock(mutex_);
    closed_ = true;
    answerLocked(ParkDataLoadOption_::Cancel);
}

void ParkDataLoadUIStub::answerLocked(ParkDataLoadOption_::E value)
{
    // answered_ keeps set_value from being called twice on the same promise, which would throw.
    if (answered_)
        return;
    answered_ = true;
    pending_.set_value(value);
}

}  // namespace Telk
