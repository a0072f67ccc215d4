/*
 * Interface through which a caller hands a shared ICancellable token to a thread context.
 */
#pragma once

#include <memory>

#include "core/threads/ICancellable.h"

namespace Telk {

class ICancellableThreadContext {
public:
    virtual ~ICancellableThreadContext() = default;
    virtual void setCancellable(std::shared_ptr<ICancellable> c) = 0;
};

}  // namespace Telk
