#pragma once

#include <string>

namespace Telk {

// A text of the mount pages and their lists, translated (context "mount"),
// UTF-8.
std::string trMount(const char* text);

// A pointing-model term given in arc-minutes, as the information page shows
// it: degrees only from one degree on, minutes with one decimal, a prime
// ("1°05.3′", "-30.0′", "00.0′"). UTF-8.
std::string alignmentTermText(double arcMinutes);

// A motor controller's 24-bit version as "minor.patch.BUILD": the low and
// middle bytes in decimal, then the high byte as two hexadecimal digits
// (0x0B0203 reads "3.2.0B").
std::string motorControllerVersionText(int version);

}  // namespace Telk
