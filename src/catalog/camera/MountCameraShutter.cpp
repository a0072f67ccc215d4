/*
 * Passes shutter commands to whichever mount the connection holds when called; the connection's
 * change signal reaches connectionChanged() through receiver_, on receiver_'s thread.
 */
#include "catalog/camera/MountCameraShutter.h"

namespace Telk {

MountCameraShutter::MountCameraShutter(std::shared_ptr<IMountConnection> connection)
    : connection_(std::move(connection))
{
    QObject::connect(connection_.get(), &IMountConnection::mountChanged_q, &receiver_,
                     [this] { connectionChanged(); });
}

bool MountCameraShutter::connected() { return connection_->connected(); }

void MountCameraShutter::setShutterOpenAsync(bool open)
{
    // With no mount connected, the command is dropped.
    if (const std::shared_ptr<IMount> mount = connection_->mountShared())
        mount->setShutterOpenAsync(open);
}

}  // namespace Telk
