#pragma once

#include <array>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace Telk {

// Thin-plate spline z(x, y) through scattered points: kernel r^2 ln r plus
// an affine part, with the weights orthogonal to the affine part. The
// points must be distinct; coinciding points make the system singular and
// the fit not finite (see finite()).
class TpsInterpolator {
public:
    // Either three sequences of equal length (scattered points), or z of
    // length len(x) * len(y) (a grid, x varying slowest). Fits at once.
    template <typename XIt, typename YIt, typename ZIt>
    void setData(XIt xBegin, XIt xEnd, YIt yBegin, YIt yEnd, ZIt zBegin, ZIt zEnd)
    {
        std::vector<double> x(xBegin, xEnd), y(yBegin, yEnd), z(zBegin, zEnd);
        if (x.size() == y.size() && y.size() == z.size()) {
            setPoints(std::move(x), std::move(y), std::move(z));
        } else if (z.size() == x.size() * y.size()) {
            std::vector<double> px, py;
            px.reserve(z.size());
            py.reserve(z.size());
            for (double xi : x)
                for (double yj : y) {
                    px.push_back(xi);
                    py.push_back(yj);
                }
            setPoints(std::move(px), std::move(py), std::move(z));
        } else {
            throw std::runtime_error(
                "Interpolator data format is not supported. The x, y, and z data containers should all be the "
                "same length, or the length of the z container should be equal to the product of the length "
                "of the x and y containers.");
        }
    }

    double evaluate(double qx, double qy) const;

    // Whether every weight and affine factor of the fit is finite.
    bool finite() const { return finite_; }
    const std::vector<double>& weights() const { return w_; }
    // Constant, x factor, y factor.
    const std::array<double, 3>& affine() const { return a_; }

    // The kernel between two points dx, dy apart; 0 when they coincide.
    static double kernel(double dx, double dy);

private:
    void setPoints(std::vector<double> x, std::vector<double> y, std::vector<double> z);

    std::vector<double> x_, y_, z_;
    std::vector<double> w_;
    std::array<double, 3> a_{0, 0, 0};
    bool finite_ = false;
};

}  // namespace Telk
