/*
 * Reports each axis's position range from the connected mount, falling back to unbounded limits.
 */
#include "pointing/model/MountAxisLimit.h"

#include <cfloat>

namespace Telk {

MountAxisLimit::MountAxisLimit(std::shared_ptr<ConnectedObjContainer<IMountAxis>> connectedAxis)
    : connectedAxis_(std::move(connectedAxis))
{
}

std::pair<double, double> MountAxisLimit::axisLimits(AXISID axis)
{
    // A missing container and a disconnected mount both give (-DBL_MAX, DBL_MAX). The pointer copy
    // keeps the axis object alive through the query.
    const std::shared_ptr<IMountAxis> mountAxis = connectedAxis_ ? connectedAxis_->get() : nullptr;
    if (!mountAxis)
        return {-DBL_MAX, DBL_MAX};
    const AxisPositionRange r = mountAxis->axisPositionMinMax(axis);
    return {r.min, r.max};
}

}  // namespace Telk
