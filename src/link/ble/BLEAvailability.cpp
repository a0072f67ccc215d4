/*
 * One process-wide atomic flag starts false, and any thread may set or read it without a lock.
 */
#include "link/ble/BLEAvailability.h"

#include <atomic>

namespace Telk {

namespace {
std::atomic<bool> g_bleAvailable{false};
}

bool hasITelkBLEImpl()
{
    return g_bleAvailable.load();
}

void recordITelkBLEImpl(bool available)
{
    g_bleAvailable.store(available);
}

}  // namespace Telk
