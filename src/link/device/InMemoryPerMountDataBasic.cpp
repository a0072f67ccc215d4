/*
 * Keeps the speed factor in an atomic readable from any thread; setting a different value emits
 * speedChanged, while an equal one emits nothing.
 */
#include "link/device/InMemoryPerMountDataBasic.h"

namespace Telk {

InMemoryPerMountDataBasic::InMemoryPerMountDataBasic(double factor, QObject* parent)
    : IPerMountDataBasic(parent), factor_(factor)
{
}

double InMemoryPerMountDataBasic::speedFineAdjustmentFactor() { return factor_.load(); }

void InMemoryPerMountDataBasic::setSpeedFineAdjustmentFactor(double f)
{
    if (factor_.exchange(f) != f)
        emit speedChanged();
}

}  // namespace Telk
