#pragma once

#include <QObject>
#include <cstdint>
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
// A question its asker gave up (a connect cancelled) is answered Cancel
// and shouldClose() closes it: its pop-up then answers nothing, so an
// answer meant for it never reaches a later question.
class ParkDataLoadUIStub : public QObject, public IParkDataOption {
    Q_OBJECT
public:
    explicit ParkDataLoadUIStub(QObject* parent = nullptr);
    ~ParkDataLoadUIStub() override;

    // Blocks until the answer is there. Must not be called on this object's
    // (the pages') thread, which has to stay free to show the question:
    // there it answers Cancel at once.
    ParkDataLoadOption_::E askParkDataLoad() override;
    ParkDataLoadOption_::E askParkDataLoad(ICancellable& cancel) override;

    // The answer to the open question. An answer to a question already
    // answered is ignored; a value that is no answer counts as Cancel.
    Q_INVOKABLE void setResult(Telk::ParkDataLoadOption_::E value);

    // Answers Cancel now and to every later question.
    void closeQuestions();

signals:
    void shouldShow();
    // The open question was withdrawn: the pages close it without answering.
    void shouldClose();

private:
    ParkDataLoadOption_::E ask(ICancellable* cancel);
    void answerLocked(ParkDataLoadOption_::E value);

    std::mutex mutex_;  // the asking thread and the pages' thread meet here
    std::promise<ParkDataLoadOption_::E> pending_;
    std::future<ParkDataLoadOption_::E> waiting_;
    bool answered_ = false;
    bool closed_ = false;
    // Counts the questions asked: names the one open.
    std::uint64_t asked_ = 0;
};

}  // namespace Telk
