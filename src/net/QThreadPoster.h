#pragma once

#include <QObject>
#include <functional>

class QThread;

namespace Telk {

// Hands one job to another thread's event loop. Jobs posted to one thread
// run there in the order posted.
class QThreadPoster : public QObject {
    Q_OBJECT
public:
    // Returns at once; the job runs when the thread's event loop gets to it.
    static void post(QThread* thread, std::function<void()> job);

protected:
    bool event(QEvent* e) override;

private:
    explicit QThreadPoster(std::function<void()> job);

private slots:
    // Runs the job (an empty one raises std::bad_function_call), then
    // schedules the poster's own deletion.
    void mySlot();

private:
    std::function<void()> job_;
};

}  // namespace Telk
