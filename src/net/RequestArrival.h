#pragma once

#include <memory>

#include "mount/tasks/MotionGate.h"

namespace Telk {

class IMount;

// What a protocol server notes of a request as it arrives, on its own
// thread, for the request to act on once its turn comes (it may wait for a
// pausing controller, or behind the client's earlier requests): the mount
// it was asked of and the stops that mount had seen. While the request is
// answered (Scope), the motions it asks of the mount count as asked then:
// the mount refuses one that a stop from any client or from the pages
// overtook meanwhile, and one asked of an earlier connection.
class RequestArrival {
public:
    // No mount: no motion is started.
    RequestArrival() = default;
    explicit RequestArrival(const std::shared_ptr<IMount>& mount);
    // A request the server saw before it took it: as asked at `moment`.
    explicit RequestArrival(const MotionGate::Moment& moment) : moment_(moment) {}

    // While it lives, `arrival` is what this thread's motions are asked at.
    class Scope {
    public:
        explicit Scope(const RequestArrival& arrival);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        MotionGate::AskedAt asked_;
    };

private:
    MotionGate::Moment moment_;
};

}  // namespace Telk
