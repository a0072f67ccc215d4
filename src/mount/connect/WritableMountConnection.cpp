/*
 * Holds the current mount, the Wi-Fi planner and its text under one mutex, and forwards the
 * mount's changes as the holder's own signals. setMount moves the callback relays from the old
 * mount to the new one while the lock is held, then cuts the old mount's Qt connections and tells
 * listeners after the lock is released. The callback relays reach the holder only through the
 * shared Guard, whose self pointer the destructor clears first, so a mount that outlives the
 * holder emits nothing through it. interruptionDisconnect empties both slots and only then hands
 * the dropped mount to interruptionListeners.
 */
#include "mount/connect/WritableMountConnection.h"

#include "core/threads/MainThreadRelease.h"

namespace Telk {

WritableMountConnection::WritableMountConnection(QObject* parent)
    : IMountConnection(parent), guard_(std::make_shared<Guard>())
{
    guard_->self = this;
}

WritableMountConnection::~WritableMountConnection()
{
    {
        std::lock_guard<std::mutex> lock(guard_->mutex);
        // Taking the guard mutex waits for any relay that is emitting right now, and every relay
        // after this finds self null.
        guard_->self = nullptr;
    }
    std::shared_ptr<IMount> old;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        old.swap(mount_);
        // The handles belong to the mount held now, so they are removed from that mount and no
        // other, under mutex_ as relayFrom added them.
        if (old)
            stopRelaying(*old);
    }
}

IMount* WritableMountConnection::mount()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return mount_.get();
}

std::shared_ptr<IMount> WritableMountConnection::mountShared()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return mount_;
}

IWMProgrammerPlanner* WritableMountConnection::wifi()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return wifi_.get();
}

std::shared_ptr<IWMProgrammerPlanner> WritableMountConnection::wifiShared()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return wifi_;
}

std::string WritableMountConnection::wifiHost()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return wifiString_;
}

void WritableMountConnection::setMount(const std::shared_ptr<IMount>& m)
{
    std::shared_ptr<IMount> old;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Compared by address, so a second shared_ptr owning the same mount changes nothing and
        // emits nothing.
        if (m.get() == mount_.get())
            return;
        // The copy keeps the old mount alive past the lock, so the Qt disconnect below still has a
        // live object.
        old = mount_;
        if (old)
            stopRelaying(*old);
        // What the holder hands out shares one reference to the mount:
        // whichever thread lets the last of it go (a server's request, a
        // procedure's thread, a read on a worker, this one), the mount is
        // let go on the main thread.
        mount_ = MainThreadRelease::wrap(m);
        if (m)
            relayFrom(*m);
    }
    // Done outside mutex_; it cuts the positionChanged connection made in relayFrom.
    if (old)
        QObject::disconnect(old.get(), nullptr, this, nullptr);
    // Both notifications run after mutex_ is released, since a listener calling mount() would
    // otherwise block on the non-recursive mutex.
    mountChangedListeners();
    emit mountChanged_q();
}

void WritableMountConnection::relayFrom(IMount& m)
{
    // A Qt connection: removed when either object goes.
    QObject::connect(&m, &IMount::positionChanged, this, &IMountConnection::positionChanged);
    // The callback lists are heard on the thread of the change.
    const std::weak_ptr<Guard> guard = guard_;
    const auto relay = [guard](void (IMountConnection::*signal)()) {
        return [guard, signal] {
            const std::shared_ptr<Guard> g = guard.lock();
            if (!g)
                return;
            std::lock_guard<std::mutex> lock(g->mutex);
            // Emitting while holding the guard mutex is what lets the destructor's lock wait out a
            // relay already under way.
            if (g->self)
                emit(g->self->*signal)();
        };
    };
    // Only one set of handles is kept, so the holder relays from one mount at a time.
    slewToStateHandle_ = m.slewToStateListeners.append(relay(&IMountConnection::slewToStateChanged));
    trackingHandle_ = m.trackingListeners.append(relay(&IMountConnection::trackingChanged));
    slewDirectionHandle_ = m.slewDirectionListeners.append(relay(&IMountConnection::slewDirectionChanged));
}

void WritableMountConnection::stopRelaying(IMount& m)
{
    m.slewToStateListeners.remove(slewToStateHandle_);
    m.trackingListeners.remove(trackingHandle_);
    m.slewDirectionListeners.remove(slewDirectionHandle_);
}

void WritableMountConnection::setWifi(const std::shared_ptr<IWMProgrammerPlanner>& planner, const std::string& text)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (planner == wifi_)
            return;
        wifi_ = planner;
        wifiString_ = text;
    }
    emit wifiChanged_q();
}

void WritableMountConnection::interruptionDisconnect()
{
    // Read before setMount clears the slot, so the listeners get the mount that was dropped (null
    // when none was held).
    const std::shared_ptr<IMount> dropped = mountShared();
    setMount(nullptr);
    bool hadWifi;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        hadWifi = wifi_ != nullptr;
        wifi_.reset();
        wifiString_.clear();
    }
    // The signal goes out only when a planner was actually dropped.
    if (hadWifi)
        emit wifiChanged_q();
    interruptionListeners(dropped);
}

}  // namespace Telk
