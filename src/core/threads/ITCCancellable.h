#pragma once

#include <memory>

#include "core/threads/ICancellable.h"

namespace Telk {

// A token that forwards to the token the calling thread has installed.
class ITCCancellable : public ICancellable {
public:
    virtual std::shared_ptr<ICancellable> getICancellable() = 0;
};

}  // namespace Telk
