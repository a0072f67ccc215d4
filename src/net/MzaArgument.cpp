/*
 * Holds one comma-free field of the text protocol and reads it as a string or a number when asked,
 * parsing the text anew at each call instead of storing a type. parseMzaArguments cuts a request
 * into such fields. mzaArgumentsMatch checks a list of fields against a pattern of type letters,
 * and mzaTextIsType checks a raw byte range the same way without building an argument.
 */
#include "net/MzaArgument.h"

#include <cstring>
#include <limits>
#include <stdexcept>

#include "core/values/NumberText.h"

namespace Telk {

MzaArgument::MzaArgument(const std::string& text) : text_(text) { check(); }
MzaArgument::MzaArgument(std::string&& text) : text_(std::move(text)) { check(); }
MzaArgument::MzaArgument(const char* text) : text_(text) { check(); }
MzaArgument::MzaArgument(int value) : text_(liFormatInt32(value)) {}
MzaArgument::MzaArgument(long long value) : text_(liFormatInt64(value)) {}
MzaArgument::MzaArgument(double value) : text_(liFormatDouble(value)) {}

// The text constructors run this, so no field can hold the separator. Pieces cut at every comma by
// parseMzaArguments always pass it.
void MzaArgument::check() const
{
    if (text_.find(',') != std::string::npos)
        throw std::invalid_argument("MzaArgument");
}

std::int32_t MzaArgument::toInteger() const { return liParseInt32(text_).value(); }
std::int64_t MzaArgument::toLong() const { return liParseInt64(text_).value(); }
double MzaArgument::toDouble() const { return liParseDouble(text_).value(); }

// These use the same parsers as the to- methods above, so when a test here is true, the matching
// to- call returns a value.
bool MzaArgument::isInteger() const { return liParseInt32(text_).hasValue(); }
bool MzaArgument::isLong() const { return liParseInt64(text_).hasValue(); }
bool MzaArgument::isDouble() const { return liParseDouble(text_).hasValue(); }

bool MzaArgument::isType(char letter) const { return mzaTextIsType(text_.data(), text_.size(), letter); }

bool mzaTextIsType(const char* p, std::size_t n, char letter)
{
    // The number parsers take an int length: a longer text is no number.
    if (letter != 's' && n > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return false;
    const int len = static_cast<int>(n);
    switch (letter) {
    case 's':
        // Any comma-free text is a string, so every piece parseMzaArguments yields passes 's'.
        return std::memchr(p, ',', n) == nullptr;
    case 'i': {
        std::int32_t v;
        return liParseInt32(p, len, v);
    }
    case 'l': {
        std::int64_t v;
        return liParseInt64(p, len, v);
    }
    case 'd': {
        double v;
        return liParseDouble(p, len, v);
    }
    default:
        return false;
    }
}

std::vector<MzaArgument> parseMzaArguments(const char* p, std::size_t n)
{
    std::vector<MzaArgument> args;
    if (n == 0)
        return args;
    std::size_t start = 0;
    // i runs up to n inclusive so that the piece after the final comma is also emitted. For
    // example, "a," gives "a" at i=1 and an empty piece at i=2.
    for (std::size_t i = 0; i <= n; ++i) {
        if (i == n || p[i] == ',') {
            args.emplace_back(std::string(p + start, i - start));
            start = i + 1;
        }
    }
    return args;
}

std::vector<MzaArgument> parseMzaArguments(const std::string& s) { return parseMzaArguments(s.data(), s.size()); }

std::vector<MzaArgument> parseMzaArguments(const CBytes& b)
{
    return parseMzaArguments(reinterpret_cast<const char*>(b.data()), b.size());
}

bool mzaArgumentsMatch(const std::vector<MzaArgument>& args, const char* pattern)
{
    // The count is checked first, so "dd" rejects one or three arguments before any of them is
    // parsed.
    if (args.size() != std::strlen(pattern))
        return false;
    for (std::size_t i = 0; i < args.size(); ++i)
        if (!args[i].isType(pattern[i]))
            return false;
    return true;
}

}  // namespace Telk
