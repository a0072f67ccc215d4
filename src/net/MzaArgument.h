#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/values/CBytes.h"

namespace Telk {

// One comma-separated field of the text protocol: a text without a type of
// its own, read as whatever the command expects. "5" is an integer, a long,
// a double and a string at once; "5.5" a double and a string.
class MzaArgument {
public:
    // A text with ',' cannot be carried: std::invalid_argument "MzaArgument".
    MzaArgument(const std::string& text);  // NOLINT: replies are built from values
    MzaArgument(std::string&& text);       // NOLINT
    MzaArgument(const char* text);         // NOLINT
    MzaArgument(int value);                // NOLINT
    MzaArgument(long long value);          // NOLINT
    MzaArgument(double value);             // NOLINT: 12 significant digits

    const std::string& toString() const { return text_; }
    // Parse the whole text; raise std::logic_error "Read null Nullable" when
    // it is not such a number.
    std::int32_t toInteger() const;
    std::int64_t toLong() const;
    double toDouble() const;

    bool isString() const { return true; }
    bool isInteger() const;
    bool isLong() const;
    bool isDouble() const;
    // 's' string, 'i' integer, 'l' long, 'd' double; any other letter false.
    bool isType(char letter) const;

    bool operator==(const MzaArgument& o) const { return text_ == o.text_; }

private:
    void check() const;
    std::string text_;
};

// Cuts a request at every ','; empty pieces count, nothing is trimmed.
// An empty request gives no arguments.
std::vector<MzaArgument> parseMzaArguments(const char* p, std::size_t n);
std::vector<MzaArgument> parseMzaArguments(const std::string& s);
std::vector<MzaArgument> parseMzaArguments(const CBytes& b);

// Whether the arguments are exactly as many as the pattern's letters and
// each is of its letter's type ("dd": two doubles).
bool mzaArgumentsMatch(const std::vector<MzaArgument>& args, const char* pattern);

// Whether the text p[0, n) is of the type `letter` names, as
// MzaArgument::isType reads it, without copying it.
bool mzaTextIsType(const char* p, std::size_t n, char letter);

}  // namespace Telk
