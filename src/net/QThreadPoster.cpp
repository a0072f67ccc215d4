#include "net/QThreadPoster.h"

#include <QThread>

namespace Telk {

QThreadPoster::QThreadPoster(std::function<void()> job) : job_(std::move(job)) {}

void QThreadPoster::post(QThread* thread, std::function<void()> job)
{
    auto* poster = new QThreadPoster(std::move(job));
    poster->moveToThread(thread);
    QMetaObject::invokeMethod(poster, "mySlot", Qt::QueuedConnection);
}

void QThreadPoster::mySlot()
{
    // Deletion is scheduled first so that a job that throws does not leak
    // the poster.
    deleteLater();
    job_();
}

}  // namespace Telk
