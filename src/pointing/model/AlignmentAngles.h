#pragma once

namespace Telk {

// The signed shortest turn from `from` to `to`, in [-pi, pi).
double nearestCircleOffset_rad(double from, double to);

// a moved by whole turns into [lo, hi) when a turn fits there; when none
// does, the highest turn below hi wins. The direction within a turn is kept.
double limitedAngle_rad(double a, double lo, double hi);

}  // namespace Telk
