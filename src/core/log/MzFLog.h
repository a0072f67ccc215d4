#pragma once

#include <cstdarg>
#include <string>

// Debug log file "mzflog.txt" in the application-data location, shown and
// cleared by the log page. Independent of MzLog.
namespace Telk {

bool MzFInit();
void MzFLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
void MzFLog(const char* format, va_list args);
void MzFLogClear();
std::string MzFLogDump();
// Full path of the file (for tests and the log page).
std::string MzFLogPath();

}  // namespace Telk
