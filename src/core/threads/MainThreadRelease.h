#pragma once

#include <QCoreApplication>
#include <QThread>
#include <memory>
#include <utility>

#include "core/threads/QThreadPoster.h"
#include "core/threads/ReleasedOnLastCopy.h"

namespace Telk {

// Lets go of references to an object that must be destroyed on the main
// thread (one of its QObjects, whose destructor stops work of other threads
// and tells listeners there), whichever thread holds the last reference.
class MainThreadRelease {
public:
    // Drops the reference here on the main thread (or where there is no
    // application, or no longer one); on any other thread hands it to the
    // main thread's event loop, which drops it. If it was the last, the
    // object is destroyed there.
    template <class T>
    static void release(std::shared_ptr<T> object)
    {
        if (!object)
            return;
        QCoreApplication* const app = QCoreApplication::instance();
        if (!app || QThread::currentThread() == app->thread())
            return;
        QThreadPoster::post(app, [object = std::move(object)]() mutable { object.reset(); });
    }

    // A reference to the object to hand out: once the last of its copies
    // goes, on whatever thread, the reference it was made from is let go as
    // release() does.
    template <class T>
    static std::shared_ptr<T> wrap(std::shared_ptr<T> object)
    {
        return releasedOnLastCopy(std::move(object), [](std::shared_ptr<T> last) { release(std::move(last)); });
    }
};

}  // namespace Telk
