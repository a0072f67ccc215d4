#pragma once

#include <QObject>
#include <QThread>

#include <memory>
#include <utility>

namespace Telk {

// Shared QObjects of the Bluetooth LE link are held by worker threads too.
// Whoever lets go last, the object is destroyed on the thread it belongs to:
// at once when that is the current thread, else through its event loop.
struct DeleteOnOwnThread {
    void operator()(QObject* o) const
    {
        if (!o)
            return;
        if (o->thread() == QThread::currentThread())
            delete o;
        else
            o->deleteLater();
    }
};

template <typename T>
std::shared_ptr<T> adoptSharedQObject(T* o)
{
    return std::shared_ptr<T>(o, DeleteOnOwnThread{});
}

template <typename T, typename... Args>
std::shared_ptr<T> makeSharedQObject(Args&&... args)
{
    return adoptSharedQObject(new T(std::forward<Args>(args)...));
}

}  // namespace Telk
