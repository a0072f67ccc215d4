#pragma once

#include <functional>
#include <memory>

#include "core/threads/ICancellable.h"
#include "link/converse/ITelkConverser.h"
#include "link/device/ITelkDevice.h"
#include "link/protocol/MountMode.h"
#include "mount/object/IMount.h"
#include "pointing/store/IPerMountData.h"

namespace Telk {

class ControllerWatch;

// Builds, for one connection, the whole object stack above the link and the
// mount on top of it.
class IMountFactory {
public:
    // Publishes the connected axis object and device while the connection
    // lasts.
    class ISession {
    public:
        virtual ~ISession() = default;
        virtual void setConnected(bool connected) = 0;
    };

    struct Made {
        std::shared_ptr<IMount> mount;
        std::shared_ptr<ISession> session;
        // The watch of a real controller's link (none for the emulated
        // mount): the connect session tells it the link's line hung up.
        std::shared_ptr<ControllerWatch> watch;
    };

    virtual ~IMountFactory() = default;
    // An empty converser means the emulated mount. perMountData is what the
    // new stack sees of the per-mount data until the connection is adopted.
    virtual Made make(MountMode_::E mode, std::shared_ptr<ITelkConverser> converser,
                      std::shared_ptr<ITelkDevice> device, std::shared_ptr<IPerMountData> perMountData) = 0;
    // Runs `reads` on the calling thread with `cancel` joined to what the
    // links' waits and resends look at there: once it is cancelled, an
    // exchange under way ends at once and none is sent (the reads a connect
    // makes before it has a mount to cancel).
    virtual void runCancellable(const std::shared_ptr<ICancellable>& cancel, const std::function<void()>& reads) = 0;
};

}  // namespace Telk
