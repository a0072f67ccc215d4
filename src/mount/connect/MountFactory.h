#pragma once

#include <memory>

#include "link/device/IMountAxis.h"
#include "link/device/ITelkDevice.h"
#include "mount/connect/FactoryMainDeps.h"
#include "mount/connect/IMountFactory.h"

namespace Telk {

// Builds the stack of one connection: task manager, axis and mount-command
// objects (emulated when there is no converser), axis routines, Go-To
// records, trail sender, task factory, periodic read and the mount; for a
// real controller also the watch its exchanges pass. Nothing
// is reused between connections but what start-up placed in the record.
class MountFactory : public IMountFactory {
public:
    explicit MountFactory(std::shared_ptr<FactoryMainDeps> deps);

    Made make(MountMode_::E mode, std::shared_ptr<ITelkConverser> converser, std::shared_ptr<ITelkDevice> device,
              std::shared_ptr<IPerMountData> perMountData) override;
    void runCancellable(const std::shared_ptr<ICancellable>& cancel, const std::function<void()>& reads) override;

private:
    std::shared_ptr<FactoryMainDeps> deps_;
};

// Places this connection's axis object and device in the holders that
// objects built at start-up read, while the connection lasts.
class MountFactory_Session : public IMountFactory::ISession {
public:
    MountFactory_Session(std::shared_ptr<ConnectedObjContainer<IMountAxis>> axisHolder,
                         std::shared_ptr<IMountAxis> axis,
                         std::shared_ptr<ConnectedObjContainer<ITelkDevice>> deviceHolder,
                         std::shared_ptr<ITelkDevice> device);

    // true: the holders get this connection's objects; false: both emptied.
    // Destroying the session leaves the holders as they are.
    void setConnected(bool connected) override;

private:
    std::shared_ptr<ConnectedObjContainer<IMountAxis>> axisHolder_;
    std::shared_ptr<IMountAxis> axis_;
    std::shared_ptr<ConnectedObjContainer<ITelkDevice>> deviceHolder_;
    std::shared_ptr<ITelkDevice> device_;
};

}  // namespace Telk
