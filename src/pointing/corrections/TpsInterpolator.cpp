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
    return 0.5 * r2 * std::log(r2);  // r^2 ln r
}

void TpsInterpolator::setPoints(std::vector<double> x, std::vector<double> y, std::vector<double> z)
{
    x_ = std::move(x);
    y_ = std::move(y);
    z_ = std::move(z);
    const Eigen::Index n = static_cast<Eigen::Index>(x_.size());
    Eigen::MatrixXd k(n, n);
    Eigen::MatrixXd p(n, 3);
    for (Eigen::Index i = 0; i < n; ++i) {
        k(i, i) = 0.0;
        for (Eigen::Index j = 0; j < i; ++j)
            k(i, j) = k(j, i) = kernel(x_[i] - x_[j], y_[i] - y_[j]);
        p(i, 0) = 1.0;
        p(i, 1) = x_[i];
        p(i, 2) = y_[i];
    }
    const Eigen::Map<const Eigen::VectorXd> zv(z_.data(), n);

    // a = (P' K^-1 P)^-1 P' K^-1 z and w = K^-1 (z - P a), with K^-1 applied
    // through one LU factorisation rather than formed.
    const Eigen::PartialPivLU<Eigen::MatrixXd> lu(k);
    const Eigen::MatrixXd kInvP = lu.solve(p);
    const Eigen::VectorXd kInvZ = lu.solve(zv);
    const Eigen::Matrix3d ptKInvP = p.transpose() * kInvP;
    const Eigen::Vector3d a = ptKInvP.partialPivLu().solve(p.transpose() * kInvZ);
    const Eigen::VectorXd w = kInvZ - kInvP * a;

    a_ = {a(0), a(1), a(2)};
    w_.assign(w.data(), w.data() + n);
    finite_ = a.allFinite() && w.allFinite();
}

double TpsInterpolator::evaluate(double qx, double qy) const
{
    double v = a_[0] + a_[1] * qx + a_[2] * qy;
    for (size_t i = 0; i < w_.size(); ++i)
        v += w_[i] * kernel(qx - x_[i], qy - y_[i]);
    return v;
}

}  // namespace Telk
