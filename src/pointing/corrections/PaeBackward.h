#pragma once

#include <functional>

#include "core/math/U_ASTRO_COORD.h"

namespace Telk {

class IPaeAlgorithm;

struct PaeBackwardResult {
    U_ASTRO_COORD point;
    int code = 0;         // the minimiser's return code
    int evaluations = 0;  // objective evaluations (three forward calls each)
};

// A correction's forward direction.
using PaeForward = std::function<U_ASTRO_COORD(const U_ASTRO_COORD&)>;

// Numerical inverse of forward: the point q with forward(q) close to target,
// found by minimising the squared distance with L-BFGS. The final point is
// returned even when the minimiser gives up; codes other than convergence
// and the two "no further progress" codes are logged. An exception thrown
// by forward is rethrown once the minimiser has returned.
U_ASTRO_COORD paeBackward(const PaeForward& forward, const U_ASTRO_COORD& target);
// The same with the minimiser's code and effort.
PaeBackwardResult paeBackwardDetailed(const PaeForward& forward, const U_ASTRO_COORD& target);

// The same over alg->forward.
U_ASTRO_COORD paeBackward(const IPaeAlgorithm* alg, const U_ASTRO_COORD& target);
PaeBackwardResult paeBackwardDetailed(const IPaeAlgorithm* alg, const U_ASTRO_COORD& target);

}  // namespace Telk
