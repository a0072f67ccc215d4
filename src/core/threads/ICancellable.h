#pragma once

namespace Telk {

// A cancellation token whose sleep returns early when cancelled.
class ICancellable {
public:
    virtual ~ICancellable() = default;
    virtual bool isCancelled() = 0;
    // True when the sleep ended because of cancellation.
    virtual bool sleepAwaitCancel(unsigned long ms) = 0;
};

}  // namespace Telk
