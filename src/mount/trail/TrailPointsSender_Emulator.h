#pragma once

#include <memory>

#include "core/threads/ITCCancellable.h"
#include "core/time/IClock.h"
#include "link/device/MountAxisTimeContainer.h"
#include "mount/trail/ITrailPointsSender.h"

namespace Telk {

// Follows a trail on the emulated mount: at each point's time it places
// both axes at the point, in the position store the mount object watches.
// Between points it pauses 100 ms, so short intervals skip points.
class TrailPointsSender_Emulator : public ITrailPointsSender {
public:
    TrailPointsSender_Emulator(std::shared_ptr<IClock> clock, std::shared_ptr<ITCCancellable> cancellable,
                               std::shared_ptr<MountAxisTimeContainer> positions);

    CmdRet send(const TrailPoints& list, std::uint32_t startIndex, const TrailPointsProgressCallback& progress) override;

private:
    std::shared_ptr<IClock> clock_;
    std::shared_ptr<ITCCancellable> cancellable_;
    std::shared_ptr<MountAxisTimeContainer> positions_;
};

}  // namespace Telk
