/*
 * Adapts an IClock to IAstroClock, giving its current time as Unix milliseconds, Julian date or
 * time_t.
 */
#pragma once

#include <memory>

#include "core/time/IAstroClock.h"
#include "core/time/IClock.h"

namespace Telk {

class AstroClock : public IAstroClock {
public:
    explicit AstroClock(std::shared_ptr<IClock> clock) : clock_(std::move(clock)) {}
    long long unixMs() const override;
    double jd() const override;
    ::time_t time_t() const override;

private:
    std::shared_ptr<IClock> clock_;
};

}  // namespace Telk
