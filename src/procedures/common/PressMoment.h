#pragma once

#include <memory>

#include "mount/connect/IMountConnection.h"
#include "mount/tasks/MotionGate.h"

namespace Telk {

// The moment of a user's press, for a motion that reaches the mount only
// after a wait (a sensor's answer, link reads and writes, a refit): the
// connected mount's gate and the stops it had seen. The procedure holds a
// MotionGate::AskedAt with it while it asks the mount for that motion, so
// a Stop pressed meanwhile wins over it, and a mount connected meanwhile
// never starts it. With no mount connected it is the moment of no mount,
// which refuses every motion.
inline MotionGate::Moment pressMoment(IMountConnection& connection)
{
    const std::shared_ptr<IMount> mount = connection.mountShared();
    return mount ? mount->motionGate().now() : MotionGate::Moment{};
}

}  // namespace Telk
