/*
 * Fits and evaluates thin-plate splines with Eigen. setFields checks lengths and hands over to
 * setPoints. setPoints builds the kernel and affine matrices, factorises the kernel once, and
 * solves every field's weights and affine factors into w_ and a_, one entry per field. The
 * evaluators add the affine part to the kernel values weighted per point, and evaluate reads only
 * the first field.
 */
#include "pointing/corrections/TpsInterpolator.h"

#include <Eigen/Dense>
#include <cmath>

namespace Telk {

double TpsInterpolator::kernel(double dx, double dy)
{
    const double r2 = dx * dx + dy * dy;
    // Exactly coinciding points, and points so close that r^2 underflows.
    if (r2 == 0.0)
        return 0.0;
    // 0.5 * r2 * ln(r2) equals r^2 ln r without a square root; r2 = 4 gives 2 ln 4 ≈ 2.77 = 4 ln
    // 2.
    return 0.5 * r2 * std::log(r2);  // r^2 ln r
}

void TpsInterpolator::setFields(std::vector<double> x, std::vector<double> y, std::vector<std::vector<double>> z)
{
    // An empty z passes the check and fits no fields.
    bool sameLength = x.size() == y.size();
    for (const std::vector<double>& f : z)
        sameLength = sameLength && f.size() == x.size();
    if (!sameLength)
        throw std::runtime_error("Interpolator data format is not supported. The x, y, and z data containers should "
                                 "all be the same length.");
    setPoints(std::move(x), std::move(y), std::move(z));
}

void TpsInterpolator::setPoints(std::vector<double> x, std::vector<double> y, std::vector<std::vector<double>> z)
{
    x_ = std::move(x);
    y_ = std::move(y);
    z_ = std::move(z);
    const Eigen::Index n = static_cast<Eigen::Index>(x_.size());
    Eigen::MatrixXd k(n, n);
    Eigen::MatrixXd p(n, 3);
    for (Eigen::Index i = 0; i < n; ++i) {
        // The kernel is symmetric, so only the lower triangle is computed and then mirrored.
        k(i, i) = 0.0;
        for (Eigen::Index j = 0; j < i; ++j)
            k(i, j) = k(j, i) = kernel(x_[i] - x_[j], y_[i] - y_[j]);
        p(i, 0) = 1.0;
        p(i, 1) = x_[i];
        p(i, 2) = y_[i];
    }

    // a = (P' K^-1 P)^-1 P' K^-1 z and w = K^-1 (z - P a), with K^-1 applied
    // through one LU factorisation rather than formed; every field shares it.
    const Eigen::PartialPivLU<Eigen::MatrixXd> lu(k);
    const Eigen::MatrixXd kInvP = lu.solve(p);
    // The 3x3 matrix P' K^-1 P, factorised once for every field's affine solve.
    const Eigen::PartialPivLU<Eigen::Matrix3d> ptKInvP((p.transpose() * kInvP).eval());
    // Cleared so a refit replaces the previous fields instead of appending to them.
    w_.clear();
    a_.clear();
    finite_ = true;
    for (const std::vector<double>& field : z_) {
        const Eigen::Map<const Eigen::VectorXd> zv(field.data(), n);
        const Eigen::VectorXd kInvZ = lu.solve(zv);
        const Eigen::Vector3d a = ptKInvP.solve(p.transpose() * kInvZ);
        const Eigen::VectorXd w = kInvZ - kInvP * a;
        a_.push_back({a(0), a(1), a(2)});
        w_.emplace_back(w.data(), w.data() + n);
        // A non-finite factor in any field marks the whole fit not finite.
        finite_ = finite_ && a.allFinite() && w.allFinite();
    }
}

double TpsInterpolator::evaluate(double qx, double qy) const
{
    // at() throws std::out_of_range before any field is fitted.
    const std::vector<double>& w = w_.at(0);
    const std::array<double, 3>& a = a_.at(0);
    double v = a[0] + a[1] * qx + a[2] * qy;
    for (size_t i = 0; i < w.size(); ++i)
        v += w[i] * kernel(qx - x_[i], qy - y_[i]);
    return v;
}

// out needs one slot per fitted field; each kernel value is computed once and applied to every
// field.
void TpsInterpolator::evaluateFields(double qx, double qy, double* out) const
{
    const size_t m = w_.size();
    for (size_t f = 0; f < m; ++f)
        out[f] = a_[f][0] + a_[f][1] * qx + a_[f][2] * qy;
    for (size_t i = 0; i < x_.size(); ++i) {
        const double phi = kernel(qx - x_[i], qy - y_[i]);
        for (size_t f = 0; f < m; ++f)
            out[f] += w_[f][i] * phi;
    }
}

}  // namespace Telk
