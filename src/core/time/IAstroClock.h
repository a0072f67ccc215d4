/*
 * The current time in three forms: Unix milliseconds, Julian date and time_t.
 */
#pragma once

#include <ctime>

namespace Telk {

class IAstroClock {
public:
    virtual ~IAstroClock() = default;
    virtual long long unixMs() const = 0;
    virtual double jd() const = 0;
    virtual ::time_t time_t() const = 0;
};

}  // namespace Telk
