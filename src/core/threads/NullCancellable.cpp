/*
 * A plain sleep for the full time, returning false, since nothing can cancel it.
 */
#include "core/threads/NullCancellable.h"

#include <chrono>
#include <thread>

namespace Telk {

bool NullCancellable::sleepAwaitCancel(unsigned long ms)
{
    if (static_cast<long>(ms) < 1)
        return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return false;
}

}  // namespace Telk
