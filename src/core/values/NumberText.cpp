/*
 * Formats decimal number text with to_string and to_chars, and parses it with from_chars. Each
 * parser trims white space and one sign through prepare, and requires the rest to be consumed
 * completely. It writes out only on success. The std::string overloads wrap the parsers in a
 * Nullable that is empty on failure.
 */
#include "core/values/NumberText.h"

#include <charconv>
#include <cstring>
#include <limits>
#include <string_view>

namespace Telk {

namespace {

// The same six characters isspace accepts in the C locale.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// Trims white space and splits off one optional sign; false for an empty number.
bool prepare(const char* p, int len, std::string_view& body, bool& negative)
{
    if (!p)
        return false;
    // For example, "  -42 " with len -1 trims to "-42", sets negative and leaves "42". "  + "
    // leaves an empty body and fails.
    const size_t n = len < 0 ? std::strlen(p) : static_cast<size_t>(len);
    std::string_view s(p, n);
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    body = s;
    return !s.empty();
}

}  // namespace

std::string liFormatInt32(std::int32_t v) { return std::to_string(v); }
std::string liFormatInt64(std::int64_t v) { return std::to_string(v); }

std::string liFormatDouble(double v)
{
    char buf[64];
    // 12 significant digits in general form: 0.1 gives "0.1" and 1e20 gives "1e+20".
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 12);
    return std::string(buf, r.ptr);
}

bool liParseInt64(const char* p, int len, std::int64_t& out)
{
    std::string_view s;
    bool neg;
    if (!prepare(p, len, s, neg))
        return false;
    // Parse the magnitude unsigned so that the smallest value still fits.
    std::uint64_t mag = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), mag, 10);
    // from_chars for an unsigned type accepts no sign, so a second sign as in "--5" or "+-5" fails
    // here.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size())
        return false;
    // For example, "-9223372036854775808" gives mag 2^63, which equals the negative limit, and 0 -
    // mag casts to the smallest int64. The same digits without a sign exceed the limit and fail.
    const std::uint64_t limit = neg ? std::uint64_t(std::numeric_limits<std::int64_t>::max()) + 1
                                    : std::uint64_t(std::numeric_limits<std::int64_t>::max());
    if (mag > limit)
        return false;
    out = neg ? static_cast<std::int64_t>(0 - mag) : static_cast<std::int64_t>(mag);
    return true;
}

bool liParseInt32(const char* p, int len, std::int32_t& out)
{
    std::int64_t v;
    if (!liParseInt64(p, len, v))
        return false;
    // The range is checked in 64 bits, so "3000000000" fails here instead of wrapping.
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        return false;
    out = static_cast<std::int32_t>(v);
    return true;
}

bool liParseDouble(const char* p, int len, double& out)
{
    std::string_view s;
    bool neg;
    if (!prepare(p, len, s, neg))
        return false;
    // A decimal form starts with a digit or a point: this refuses a second
    // sign, and the words from_chars would read as infinities and NaN.
    if (!((s.front() >= '0' && s.front() <= '9') || s.front() == '.'))
        return false;
    double v;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size())
        return false;
    // Negating after the parse keeps "-0" as negative zero.
    out = neg ? -v : v;
    return true;
}

Nullable<std::int32_t> liParseInt32(const std::string& s)
{
    std::int32_t v;
    // The whole string is passed by size, so an embedded zero byte stops from_chars early and the
    // parse fails.
    if (!liParseInt32(s.data(), static_cast<int>(s.size()), v))
        return {};
    return v;
}

Nullable<std::int64_t> liParseInt64(const std::string& s)
{
    std::int64_t v;
    if (!liParseInt64(s.data(), static_cast<int>(s.size()), v))
        return {};
    return v;
}

Nullable<double> liParseDouble(const std::string& s)
{
    double v;
    if (!liParseDouble(s.data(), static_cast<int>(s.size()), v))
        return {};
    return v;
}

}  // namespace Telk
