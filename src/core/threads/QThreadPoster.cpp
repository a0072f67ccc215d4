#include "core/threads/QThreadPoster.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <utility>

#include "core/threads/HandoverAnnotation.h"

namespace Telk {

namespace {

// The job as Qt's event carries it. Qt moves it into the event it queues
// (code of Qt's headers, built with the detector) and then queues the event
// (Qt's library, unseen). Each construction ends with a release on the
// object's own address, so the last one, in the event, comes after every
// write of the posting thread; the receiving thread acquires the same
// address before it reads anything of the job, to run it or to drop it.
class Handed {
public:
    explicit Handed(std::function<void()> job) : job_(std::move(job)) { MZ_HANDOVER_RELEASE(this); }
    Handed(Handed&& other) noexcept : job_(std::move(other.job_)) { MZ_HANDOVER_RELEASE(this); }
    Handed(const Handed&) = delete;
    Handed& operator=(const Handed&) = delete;
    Handed& operator=(Handed&&) = delete;
    ~Handed() { MZ_HANDOVER_ACQUIRE(this); }

    void operator()()
    {
        MZ_HANDOVER_ACQUIRE(this);
        job_();
    }

private:
    std::function<void()> job_;
};

}  // namespace

void QThreadPoster::post(QObject* receiver, std::function<void()> job)
{
    QMetaObject::invokeMethod(receiver, Handed(std::move(job)), Qt::QueuedConnection);
}

void QThreadPoster::post(QThread* thread, std::function<void()> job)
{
    // An object of the thread's own, for the event to go to; it goes once
    // its job ran (first, so that a job that throws does not leak it).
    auto* poster = new QObject;
    poster->moveToThread(thread);
    post(poster, [poster, job = std::move(job)] {
        poster->deleteLater();
        job();
    });
}

void QThreadPoster::runOrPost(QObject* receiver, std::function<void()> job)
{
    if (QThread::currentThread() == receiver->thread())
        job();
    else
        post(receiver, std::move(job));
}

}  // namespace Telk
