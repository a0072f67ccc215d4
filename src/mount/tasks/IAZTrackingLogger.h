#pragma once

namespace Telk {

// One axis's figures of one step of the altazimuth tracking controller
// (rates in rad/s, the integral in radians).
struct AZTrackingAxisStep {
    double error = 0.0;
    double integral = 0.0;
    double derivative = 0.0;
    double correction = 0.0;
    double rate = 0.0;
};

// Receives what the altazimuth tracking controller does, for tuning it.
// Called on the tracking task's thread.
class IAZTrackingLogger {
public:
    virtual ~IAZTrackingLogger() = default;
    // A tracking run starts with this period and these constants.
    virtual void start(double periodSec, double kp, double ki, double kd) = 0;
    // One controller step, `elapsedSec` after the position was recorded.
    virtual void step(double elapsedSec, const AZTrackingAxisStep& axis1, const AZTrackingAxisStep& axis2) = 0;
};

}  // namespace Telk
