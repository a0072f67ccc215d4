#pragma once

#include "core/time/IClock.h"

namespace Telk {

// The system clock.
class CRealClock : public IClock {
public:
    long long unixMs() const override;
    long long steadyMs() const override;
};

}  // namespace Telk
