/*
 * Keeps Bluetooth LE availability in one atomic int, so a value recorded on one thread reads
 * correctly on another.
 */
#include "link/TelkBLEAvailability.h"

#include <atomic>
#include <stdexcept>

namespace Telk {

namespace {
// 0 not recorded, 1 unavailable, 2 available.
std::atomic<int> g_bleAvailable{0};
}  // namespace

bool hasITelkBLEImpl()
{
    const int v = g_bleAvailable.load();
    // Throws Nullable's message, so an unrecorded read looks like a null read.
    if (v == 0)
        throw std::logic_error("Read null Nullable");
    return v == 2;
}

void recordITelkBLEImplAvailable(bool available) { g_bleAvailable.store(available ? 2 : 1); }

}  // namespace Telk
