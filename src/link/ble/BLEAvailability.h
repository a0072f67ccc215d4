#pragma once

namespace Telk {

// Whether a Bluetooth LE connection helper could be built. False until the
// mount connection has been composed and recorded the answer; asking earlier
// is allowed (settings are read during start-up) and gives false.
bool hasITelkBLEImpl();

// Recorded once by the factory of the Bluetooth LE connection helper.
void recordITelkBLEImpl(bool available);

}  // namespace Telk
