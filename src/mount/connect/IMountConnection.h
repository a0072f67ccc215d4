#pragma once

#include <QObject>
#include <memory>
#include <string>

#include "core/threads/CallbackList.h"
#include "mount/object/IMount.h"

namespace Telk {

class IWMProgrammerPlanner;

// The one place the rest of the application finds the connected mount
// ("inj_mountConnection"): the mount (null while none is connected) and the
// Wi-Fi module planner of the link. It relays the mount's position, Go-To,
// tracking and manual-slew direction changes, so a reader need not follow
// each new mount object.
//
// The mount is replaced on the connecting thread. QML reads the plain
// pointer on the main thread; readers on other threads take a shared
// pointer (mountShared), which keeps the mount alive while they use it. The
// mount is destroyed on the main thread whoever lets it go last: a reader
// that holds it past a disconnect hands it there as it lets it go.
class IMountConnection : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool connected READ connected NOTIFY mountChanged_q)
    Q_PROPERTY(Telk::IMount* mount READ mount NOTIFY mountChanged_q)
    Q_PROPERTY(bool hasWifi READ hasWifi NOTIFY wifiChanged_q)
public:
    using QObject::QObject;
    ~IMountConnection() override = default;

    virtual bool connected() { return mount() != nullptr; }
    virtual IMount* mount() = 0;
    virtual IWMProgrammerPlanner* wifi() = 0;
    // The link was lost: the mount and the Wi-Fi planner are dropped.
    virtual void interruptionDisconnect() = 0;

    virtual std::shared_ptr<IMount> mountShared() = 0;
    virtual std::shared_ptr<IWMProgrammerPlanner> wifiShared() = 0;
    // The mount's network address as the link reaches it, kept with the
    // Wi-Fi planner; empty when there is none.
    virtual std::string wifiHost() = 0;

    bool hasWifi() { return wifi() != nullptr; }

    // Called when the mount changes, on the thread that changed it.
    CallbackList<void()> mountChangedListeners;

signals:
    void mountChanged_q();
    void wifiChanged_q();
    void positionChanged();
    // These three on the thread of the mount's change.
    void slewToStateChanged();
    void trackingChanged();
    void slewDirectionChanged();
};

}  // namespace Telk
