#include "core/threads/QThreadPoster.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <utility>

#include "core/threads/HandedCall.h"

namespace Telk {

void QThreadPoster::post(QObject* receiver, std::function<void()> job)
{
    QMetaObject::invokeMethod(receiver, HandedCall<std::function<void()>>(std::move(job)), Qt::QueuedConnection);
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
