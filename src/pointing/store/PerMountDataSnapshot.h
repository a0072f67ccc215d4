#pragma once

#include <string>

#include "core/values/Nullable.h"
#include "pointing/format/MountIdentity.h"

namespace Telk {

// The per-mount data as it stood at one moment: the mount adopted last in
// this run and each stored value, empty where the store did not hold its
// key. What a take-over of the data by another mount puts back when that
// mount does not connect after all.
struct PerMountDataSnapshot {
    Nullable<MountIdentity> identity;
    Nullable<double> speedFactor;
    Nullable<double> parkAxis1;
    Nullable<double> parkAxis2;
    Nullable<std::string> model;
    Nullable<int> lastMcv;
    Nullable<int> lastMountMode;
    // The speed factor as read (the default where none is stored).
    double speedFactorRead = 1.0;
};

}  // namespace Telk
