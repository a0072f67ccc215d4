#pragma once

#include <memory>

#include "pointing/alignment/IMountModeContainer.h"
#include "pointing/store/IPerMountData.h"

namespace Telk {

// The mode of the adopted mount ("Read null Nullable" before one is).
class MountModeContainer : public IMountModeContainer {
public:
    explicit MountModeContainer(std::shared_ptr<IPerMountData> perMountData)
        : perMountData_(std::move(perMountData))
    {
    }
    bool hasMountMode() override { return perMountData_->hasMountIdentity(); }
    MountMode_::E mountMode() override { return perMountData_->mountMode(); }

private:
    std::shared_ptr<IPerMountData> perMountData_;
};

}  // namespace Telk
