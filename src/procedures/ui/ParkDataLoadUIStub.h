#pragma once

#include <QObject>
#include <future>
#include <mutex>

#include "mount/ui/IParkDataOption.h"

namespace Telk {

// Asks the pages whether the mount's saved hibernate data is to be restored
// ("inj_parkDataLoadUIStub"): shouldShow() opens the question, setResult()
// carries the answer back to the mount's thread that waits in
// askParkDataLoad().
//
// A question nobody answers does not wait for ever: closing the question's
// pop-up without a choice answers Cancel, and so does the application's
// quitting, for the question then open and every later one, so that no
// mount thread is left waiting at shutdown. Cancel keeps the saved data.
class ParkDataLoadUIStub : public QObject, public IParkDataOption {
    Q_OBJECT
public:
    explicit ParkDataLoadUIStub(QObject* parent = nullptr);
    ~ParkDataLoadUIStub() override;

    // Blocks until the answer is there. Must not be called on this object's
    // (the pages') thread, which has to stay free to show the question:
    // there it answers Cancel at once.
    ParkDataLoadOption_::E askParkDataLoad() override;

    // The answer to the open question. An answer to a question already
    // answered is ignored; a value that is no answer counts as Cancel.
    Q_INVOKABLE void setResult(Telk::ParkDataLoadOption_::E value);

    // Answers Cancel now and to every later question.
    void closeQuestions();

signals:
    void shouldShow();

private:
    void answerLocked(ParkDataLoadOption_::E value);

    std::mutex mutex_;  // the asking thread and the pages' thread meet here
    std::promise<ParkDataLoadOption_::E> pending_;
    std::future<ParkDataLoadOption_::E> waiting_;
    bool answered_ = false;
    bool closed_ = false;
};

}  // namespace Telk
