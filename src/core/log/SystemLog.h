#pragma once

#include <cstdarg>

namespace Telk {

// The operating system's log: every log line is written here, whole, before
// any sink sees it.
void systemLogWritev(const char* format, va_list args);

}  // namespace Telk
