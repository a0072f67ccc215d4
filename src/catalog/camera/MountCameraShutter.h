#pragma once

#include <QObject>
#include <memory>

#include "catalog/camera/ICameraShutter.h"
#include "mount/connect/IMountConnection.h"

namespace Telk {

// The shutter-release port of whichever mount is connected. A mount that
// comes or goes is announced on the thread this was made on (the main
// thread), also when the connect session changed it on its own worker.
class MountCameraShutter : public ICameraShutter {
public:
    explicit MountCameraShutter(std::shared_ptr<IMountConnection> connection);

    bool connected() override;
    // The mount sends its shutter commands in the order they were given.
    void setShutterOpenAsync(bool open) override;

private:
    std::shared_ptr<IMountConnection> connection_;
    // Receives the holder's change signal on this object's thread; gone
    // with this object, and the subscription with it.
    QObject receiver_;
};

}  // namespace Telk
