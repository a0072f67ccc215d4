#include "pointing/corrections/PaeBackward.h"

#include <lbfgs.h>

#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <new>

#include "core/log/MzLog.h"
#include "pointing/corrections/IPaeAlgorithm.h"

namespace Telk {

namespace {

// Forward-difference step of the gradient. Small against any correction the
// samples carry, large against the rounding of an axis angle (~1e-16 rad).
constexpr double kGradientStep = 1e-11;
// Stop once |gradient| < epsilon * max(1, |q|): residuals of a few 1e-12 rad.
constexpr double kEpsilon = 1e-11;

struct Instance {
    const PaeForward& forward;
    U_ASTRO_COORD target;
    int evaluations = 0;
    // An exception cannot cross the C minimiser; it is carried out and
    // rethrown once the minimiser has returned.
    std::exception_ptr error;
};

double squaredMiss(const Instance& in, double q1, double q2)
{
    const U_ASTRO_COORD f = in.forward({q1, q2});
    const double e1 = f.coord1 - in.target.coord1;
    const double e2 = f.coord2 - in.target.coord2;
    return e1 * e1 + e2 * e2;
}

lbfgsfloatval_t evaluate(void* instance, const lbfgsfloatval_t* x, lbfgsfloatval_t* g, const int,
                         const lbfgsfloatval_t)
{
    auto& in = *static_cast<Instance*>(instance);
    ++in.evaluations;
    if (!in.error) {
        try {
            const double f = squaredMiss(in, x[0], x[1]);
            g[0] = (squaredMiss(in, x[0] + kGradientStep, x[1]) - f) / kGradientStep;
            g[1] = (squaredMiss(in, x[0], x[1] + kGradientStep) - f) / kGradientStep;
            return f;
        } catch (...) {
            in.error = std::current_exception();
        }
    }
    // A NaN objective makes every line search fail, which ends the run.
    g[0] = g[1] = 0.0;
    return std::numeric_limits<double>::quiet_NaN();
}

bool isQuietCode(int code)
{
    // Converged, already at the minimum, or the line search can no longer
    // improve on rounding: the point is as good as the objective resolves.
    return code == LBFGS_SUCCESS || code == LBFGS_ALREADY_MINIMIZED || code == LBFGSERR_ROUNDING_ERROR
           || code == LBFGSERR_MINIMUMSTEP;
}

}  // namespace

PaeBackwardResult paeBackwardDetailed(const PaeForward& forward, const U_ASTRO_COORD& target)
{
    std::unique_ptr<lbfgsfloatval_t, void (*)(lbfgsfloatval_t*)> buffer(lbfgs_malloc(2), lbfgs_free);
    if (!buffer)
        throw std::bad_alloc();
    lbfgsfloatval_t* x = buffer.get();
    // Reflecting the target through its own correction starts the search
    // within the correction's curvature of the answer.
    const U_ASTRO_COORD f0 = forward(target);
    x[0] = 2 * target.coord1 - f0.coord1;
    x[1] = 2 * target.coord2 - f0.coord2;

    lbfgs_parameter_t param;
    lbfgs_parameter_init(&param);
    param.epsilon = kEpsilon;

    Instance in{forward, target, 0, nullptr};
    lbfgsfloatval_t fx = 0;
    const int code = lbfgs(2, x, &fx, evaluate, nullptr, &in, &param);
    if (in.error)
        std::rethrow_exception(in.error);
    if (!isQuietCode(code))
        MzLog("Warning: PaeBackwardSolver::backward() failed. Input deg: {%f, %f} Code = %d",
              target.coord1 / M_PI * 180, target.coord2 / M_PI * 180, code);

    PaeBackwardResult r;
    r.point = {x[0], x[1]};
    r.code = code;
    r.evaluations = in.evaluations;
    return r;
}

U_ASTRO_COORD paeBackward(const PaeForward& forward, const U_ASTRO_COORD& target)
{
    return paeBackwardDetailed(forward, target).point;
}

PaeBackwardResult paeBackwardDetailed(const IPaeAlgorithm* alg, const U_ASTRO_COORD& target)
{
    return paeBackwardDetailed([alg](const U_ASTRO_COORD& p) { return alg->forward(p); }, target);
}

U_ASTRO_COORD paeBackward(const IPaeAlgorithm* alg, const U_ASTRO_COORD& target)
{
    return paeBackwardDetailed(alg, target).point;
}

}  // namespace Telk
