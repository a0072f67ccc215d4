#pragma once

#include <QCoreApplication>
#include <QThread>
#include <memory>
#include <utility>

#include "core/threads/QThreadPoster.h"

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

    // A reference to the object to hand out: its copies may be held and let
    // go on any thread, and once the last of them goes, the reference it
    // was made from is let go as release() does. Nothing is handed over
    // while any copy remains.
    template <class T>
    static std::shared_ptr<T> wrap(std::shared_ptr<T> object)
    {
        if (!object)
            return nullptr;
        T* const raw = object.get();
        return std::shared_ptr<T>(raw, [object = std::move(object)](T*) mutable { release(std::move(object)); });
    }
};

}  // namespace Telk
