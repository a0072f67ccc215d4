#pragma once

#include <memory>

#include "core/threads/ICancellableThreadContext.h"
#include "core/threads/ITCCancellable.h"

namespace Telk {

// Forwards to the token installed for the calling thread (shared by all
// TCCancellable objects), else to the fallback. The task manager installs a
// task's token in its thread's slot, so code holding only this object sleeps
// against the token of whatever task it runs under.
class TCCancellable : public ITCCancellable, public ICancellableThreadContext {
public:
    explicit TCCancellable(std::shared_ptr<ICancellable> fallback) : fallback_(std::move(fallback)) {}

    bool isCancelled() override;
    bool sleepAwaitCancel(unsigned long ms) override;
    std::shared_ptr<ICancellable> getICancellable() override;
    void setCancellable(std::shared_ptr<ICancellable> c) override;

private:
    ICancellable& current();
    std::shared_ptr<ICancellable> fallback_;
};

}  // namespace Telk
