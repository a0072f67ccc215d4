#pragma once

#include <memory>

#include "link/device/IMountAxis.h"
#include "pointing/model/ConnectedObjContainer.h"
#include "pointing/model/IMountAxisLimit.h"

namespace Telk {

// Axis limits read from the connected mount's axis object: the positions of
// the lowest and highest step counts its motor controllers accept.
class MountAxisLimit : public IMountAxisLimit {
public:
    explicit MountAxisLimit(std::shared_ptr<ConnectedObjContainer<IMountAxis>> connectedAxis);
    std::pair<double, double> axisLimits(AXISID axis) override;

private:
    std::shared_ptr<ConnectedObjContainer<IMountAxis>> connectedAxis_;
};

}  // namespace Telk
