#pragma once

#include <array>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace Telk {

// Thin-plate spline z(x, y) through scattered points: kernel r^2 ln r plus
// an affine part, with the weights orthogonal to the affine part. The
// points must be distinct; coinciding points make the system singular and
// the fit not finite (see finite()). Several fields over the same points
// are fitted through one factorisation and evaluated with one kernel value
// per point (setFields, evaluateFields). A fitted interpolator is only read:
// any number of threads may evaluate it at once.
class TpsInterpolator {
public:
    // Either three sequences of equal length (scattered points), or z of
    // length len(x) * len(y) (a grid, x varying slowest). Fits at once.
    template <typename XIt, typename YIt, typename ZIt>
    void setData(XIt xBegin, XIt xEnd, YIt yBegin, YIt yEnd, ZIt zBegin, ZIt zEnd)
    {
        std::vector<double> x(xBegin, xEnd), y(yBegin, yEnd), z(zBegin, zEnd);
        if (x.size() == y.size() && y.size() == z.size()) {
            setPoints(std::move(x), std::move(y), {std::move(z)});
        } else if (z.size() == x.size() * y.size()) {
            std::vector<double> px, py;
            px.reserve(z.size());
            py.reserve(z.size());
            for (double xi : x)
                for (double yj : y) {
                    px.push_back(xi);
                    py.push_back(yj);
                }
            setPoints(std::move(px), std::move(py), {std::move(z)});
        } else {
            throw std::runtime_error(
                "Interpolator data format is not supported. The x, y, and z data containers should all be the "
                "same length, or the length of the z container should be equal to the product of the length "
                "of the x and y containers.");
        }
    }

    // Fields z[0], z[1], ... over the scattered points (x, y); every z[k]
    // as long as x. Fits at once; throws std::runtime_error as setData on
    // lengths that differ.
    void setFields(std::vector<double> x, std::vector<double> y, std::vector<std::vector<double>> z);

    // The (first) field at (qx, qy).
    double evaluate(double qx, double qy) const;
    // Every field at (qx, qy), into out[0], out[1], ..., one per field fitted.
    void evaluateFields(double qx, double qy, double* out) const;

    // Whether every weight and affine factor of the fit is finite.
    bool finite() const { return finite_; }
    // Of the first field.
    const std::vector<double>& weights() const { return w_.at(0); }
    // Constant, x factor, y factor of the first field.
    const std::array<double, 3>& affine() const { return a_.at(0); }

    // The kernel between two points dx, dy apart; 0 when they coincide.
    static double kernel(double dx, double dy);

private:
    void setPoints(std::vector<double> x, std::vector<double> y, std::vector<std::vector<double>> z);

    std::vector<double> x_, y_;
    std::vector<std::vector<double>> z_;
    // Per field: the kernel weights and the affine factors.
    std::vector<std::vector<double>> w_;
    std::vector<std::array<double, 3>> a_;
    bool finite_ = false;
};

}  // namespace Telk
