#pragma once

#include "core/threads/ICancellable.h"

namespace Telk {

// Never cancelled; its sleep is a plain sleep.
class NullCancellable : public ICancellable {
public:
    bool isCancelled() override { return false; }
    bool sleepAwaitCancel(unsigned long ms) override;
};

}  // namespace Telk
