#pragma once

namespace Telk {

// The current time as Unix milliseconds; injected so every part of the
// system sees one time source and tests can substitute their own.
class IClock {
public:
    virtual ~IClock() = default;
    virtual long long unixMs() const = 0;
};

}  // namespace Telk
