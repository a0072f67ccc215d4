#pragma once

namespace Telk {

// The current time as Unix milliseconds; injected so every part of the
// system sees one time source and tests can substitute their own.
class IClock {
public:
    virtual ~IClock() = default;
    virtual long long unixMs() const = 0;
    // Milliseconds from an arbitrary start on a clock that only moves
    // forward, whatever the wall clock is set to: for how long ago
    // something happened. A clock whose Unix time is never set back may
    // leave it as that.
    virtual long long steadyMs() const { return unixMs(); }
};

}  // namespace Telk
