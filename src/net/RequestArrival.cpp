/*
 * Takes the mount's motion-gate moment at arrival, which a Scope later carries while the request
 * is answered.
 */
#include "net/RequestArrival.h"

#include "mount/object/IMount.h"

namespace Telk {

RequestArrival::RequestArrival(const std::shared_ptr<IMount>& mount)
{
    if (!mount)
        return;
    moment_ = mount->motionGate().now();
}

RequestArrival::Scope::Scope(const RequestArrival& arrival) : asked_(arrival.moment_) {}

}  // namespace Telk
