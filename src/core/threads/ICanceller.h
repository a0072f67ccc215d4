/*
 * Interface for the cancelling side: a single call, cancel(), with no result.
 */
#pragma once

namespace Telk {

class ICanceller {
public:
    virtual ~ICanceller() = default;
    virtual void cancel() = 0;
};

}  // namespace Telk
