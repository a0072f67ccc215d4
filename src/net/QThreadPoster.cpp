#include "net/QThreadPoster.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>

#include "net/HandoverAnnotation.h"

namespace Telk {

namespace {
const QEvent::Type kRunEvent = static_cast<QEvent::Type>(QEvent::registerEventType());
}  // namespace

QThreadPoster::QThreadPoster(std::function<void()> job) : job_(std::move(job)) {}

void QThreadPoster::post(QThread* thread, std::function<void()> job)
{
    auto* poster = new QThreadPoster(std::move(job));
    poster->moveToThread(thread);
    // A queued call of mySlot, made as a plain posted event so that nothing
    // on this thread touches the poster or the event once handed over.
    auto* run = new QEvent(kRunEvent);
    MZ_HANDOVER_RELEASE(poster);
    QCoreApplication::postEvent(poster, run);
}

bool QThreadPoster::event(QEvent* e)
{
    MZ_HANDOVER_ACQUIRE(this);
    if (e->type() == kRunEvent) {
        mySlot();
        return true;
    }
    return QObject::event(e);
}

void QThreadPoster::mySlot()
{
    // Deletion is scheduled first so that a job that throws does not leak
    // the poster.
    deleteLater();
    job_();
}

}  // namespace Telk
