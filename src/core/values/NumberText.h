#pragma once

#include <cstdint>
#include <string>

#include "core/values/Nullable.h"

// Locale-independent number text for protocol fields and settings: a point
// as decimal separator, no group separators, ASCII digits, whatever the
// user's locale.
namespace Telk {

std::string liFormatInt32(std::int32_t v);
std::string liFormatInt64(std::int64_t v);
// General notation, 12 significant digits (as printf "%.12g" in the C locale).
std::string liFormatDouble(double v);

// The whole text must be one number (surrounding white space allowed). A
// negative len means the text runs to its terminating zero. On failure the
// out value is left untouched.
bool liParseInt32(const char* p, int len, std::int32_t& out);
bool liParseInt64(const char* p, int len, std::int64_t& out);
bool liParseDouble(const char* p, int len, double& out);
Nullable<std::int32_t> liParseInt32(const std::string& s);
Nullable<std::int64_t> liParseInt64(const std::string& s);
Nullable<double> liParseDouble(const std::string& s);

}  // namespace Telk
