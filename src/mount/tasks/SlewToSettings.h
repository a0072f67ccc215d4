#pragma once

#include <atomic>

#include "link/protocol/MountMode.h"

namespace Telk {

// The Go-To settings of one mount: how close (radians) counts as arrived.
// The mount sets the tolerance when it connects; Go-To tasks read it on
// every pass, on their own threads.
class SlewToSettings {
public:
    // 2 arc-minutes.
    static constexpr double kEqToleranceRad = 0.0005817764173314432;
    // 5 arc-minutes: an altazimuth mount's own play is larger.
    static constexpr double kAzToleranceRad = 0.0014544410433286077;
    // 0.1 degree, for altazimuth controllers whose older firmware cannot
    // place the axes closer.
    static constexpr double kCoarseToleranceRad = 0.0017453292519943296;

    explicit SlewToSettings(double arrivalToleranceRad = kEqToleranceRad) : arrivalToleranceRad_(arrivalToleranceRad) {}

    double arrivalToleranceRad() const { return arrivalToleranceRad_.load(); }
    void setArrivalToleranceRad(double rad) { arrivalToleranceRad_.store(rad); }

    // The tolerance for a mount in `mode` whose controller reports
    // `modelCode` and, for the first axis, the 24-bit version `mcVersion`
    // (major version in the low byte, minor in the next).
    static double arrivalToleranceFor(MountMode_::E mode, unsigned char modelCode, int mcVersion);

private:
    std::atomic<double> arrivalToleranceRad_;
};

}  // namespace Telk
