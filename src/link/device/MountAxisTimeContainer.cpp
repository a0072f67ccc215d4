/*
 * Stores each axis's position and time under its own mutex, so the two axes never block each other
 * and each pair is copied whole.
 */
#include "link/device/MountAxisTimeContainer.h"

namespace Telk {

void MountAxisTimeContainer::store(AXISID axis, const AxisPositionTime& v)
{
    const int i = axis == AXIS1 ? 0 : 1;
    std::lock_guard<std::mutex> lock(mutex_[i]);
    value_[i] = v;
}

AxisPositionTime MountAxisTimeContainer::load(AXISID axis) const
{
    const int i = axis == AXIS1 ? 0 : 1;
    std::lock_guard<std::mutex> lock(mutex_[i]);
    return value_[i];
}

}  // namespace Telk
