#pragma once

namespace Telk {

// Whether a Bluetooth LE connection method exists in this run. Recorded
// once when the mount connection is composed (by the builder of the
// Bluetooth LE helper); reading it before then is a logic error
// ("Read null Nullable").
bool hasITelkBLEImpl();
void recordITelkBLEImplAvailable(bool available);

}  // namespace Telk
