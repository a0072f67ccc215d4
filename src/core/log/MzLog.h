#pragma once

#include <cstdarg>
#include <functional>
#include <string>

// Process-wide logging: printf-style lines, no levels, no time stamps,
// indented two spaces per pushed level of the calling thread. Every line goes
// to the system log and to each registered sink in ascending id order.
void MzLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
void MzLogv(const char* format, va_list args);
void MzLogIndentPush();
void MzLogIndentPop();
int MzLogAddSink(std::function<void(const char*)> sink);
void MzLogRemoveSink(int id);

namespace Telk {

// Append printf-formatted text to s within its current capacity; the
// string's storage is never enlarged (callers reserve room first).
void stdstring_vprintf(std::string& s, const char* format, va_list args);
void stdstring_printf(std::string& s, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Pushes one indentation level for the lifetime of the object.
class MzLogIndentScope {
public:
    MzLogIndentScope() { MzLogIndentPush(); }
    ~MzLogIndentScope() { MzLogIndentPop(); }
    MzLogIndentScope(const MzLogIndentScope&) = delete;
    MzLogIndentScope& operator=(const MzLogIndentScope&) = delete;
};

}  // namespace Telk
