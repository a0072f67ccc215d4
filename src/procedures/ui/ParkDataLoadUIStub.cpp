#include "procedures/ui/ParkDataLoadUIStub.h"

#include <QCoreApplication>
#include <QThread>

#include "core/log/MzLog.h"

namespace Telk {

ParkDataLoadUIStub::ParkDataLoadUIStub(QObject* parent) : QObject(parent)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &ParkDataLoadUIStub::closeQuestions);
}

ParkDataLoadUIStub::~ParkDataLoadUIStub() { closeQuestions(); }

ParkDataLoadOption_::E ParkDataLoadUIStub::askParkDataLoad()
{
    std::future<ParkDataLoadOption_::E> answer;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (closed_)
            return ParkDataLoadOption_::Cancel;
        if (QThread::currentThread() == thread()) {
            MzLog("Park data question asked on the pages' thread: answered Cancel");
            return ParkDataLoadOption_::Cancel;
        }
        // A fresh question: an earlier answer never reaches it.
        pending_ = std::promise<ParkDataLoadOption_::E>();
        answered_ = false;
        waiting_ = pending_.get_future();
        answer = std::move(waiting_);
    }
    emit shouldShow();
    try {
        return answer.get();
    } catch (const std::future_error&) {
        // A newer question replaced this one before it was answered.
        return ParkDataLoadOption_::Cancel;
    }
}

void ParkDataLoadUIStub::setResult(ParkDataLoadOption_::E value)
{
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
    if (answered_)
        return;
    answered_ = true;
    pending_.set_value(value);
}

}  // namespace Telk
