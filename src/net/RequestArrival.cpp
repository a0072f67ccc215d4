#include "net/RequestArrival.h"

#include "mount/object/IMount.h"

namespace Telk {

RequestArrival::RequestArrival(const std::shared_ptr<IMount>& mount)
{
    if (!mount)
        return;
    gateId_ = mount->motionGate().id();
    mark_ = mount->motionGate().mark();
}

RequestArrival::Scope::Scope(const RequestArrival& arrival) : asked_(arrival.gateId_, arrival.mark_) {}

}  // namespace Telk
