#pragma once

#include <memory>

#include "core/threads/ICancellable.h"
#include "core/threads/ICancellableThreadContext.h"
#include "core/threads/ITCCancellable.h"

namespace Telk {

// For its lifetime, the token the calling thread has installed (a task's,
// say) also reads cancelled once `joined` is: code that looks only at the
// thread's token, as a link's resend loop does, then stops for either. The
// thread's own token is back when the scope ends. A thread without a token
// of its own has `joined` alone meanwhile. Scopes nest; each is opened and
// closed on one thread.
class ScopedJointCancellable {
public:
    ScopedJointCancellable(ITCCancellable& threadTokens, ICancellableThreadContext& threadContext,
                           std::shared_ptr<ICancellable> joined);
    ~ScopedJointCancellable();
    ScopedJointCancellable(const ScopedJointCancellable&) = delete;
    ScopedJointCancellable& operator=(const ScopedJointCancellable&) = delete;

private:
    ICancellableThreadContext& threadContext_;
    const std::shared_ptr<ICancellable> previous_;
};

}  // namespace Telk
