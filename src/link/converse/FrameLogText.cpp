#include "link/converse/FrameLogText.h"

namespace Telk {

namespace {

constexpr const char* kMask = "***";

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// The index just past the quoted field that starts at `at` (a DQ), honouring
// the module's "/" escape; npos when the line ends first.
size_t pastQuoted(const std::string& s, size_t at)
{
    for (size_t i = at + 1; i < s.size() && !isLineEnd(s[i]); ++i) {
        if (s[i] == '/')
            ++i;
        else if (s[i] == '"')
            return i + 1;
    }
    return std::string::npos;
}

// The index just past the field that starts at `at`, quoted or not; npos
// when the field does not end with a comma on its line.
size_t pastFieldAndComma(const std::string& s, size_t at)
{
    size_t i = at;
    if (i < s.size() && s[i] == '"') {
        i = pastQuoted(s, i);
        if (i == std::string::npos)
            return i;
    } else {
        while (i < s.size() && s[i] != ',' && !isLineEnd(s[i])) {
            if (s[i] == '/')
                ++i;
            ++i;
        }
    }
    return i < s.size() && s[i] == ',' ? i + 1 : std::string::npos;
}

// Where the argument list of a password-carrying command or reply starts,
// for the name found at `at` ("+CWJAP" or "+CWSAP"); npos when this
// occurrence carries no password (a query, or the station's status reply,
// whose second field is the network's hardware address).
size_t argumentsStart(const std::string& s, size_t at, bool replyCarriesPassword)
{
    size_t i = at + 6;
    for (const char* suffix : {"_CUR", "_DEF"}) {
        if (s.compare(i, 4, suffix) == 0) {
            i += 4;
            break;
        }
    }
    if (i >= s.size())
        return std::string::npos;
    if (s[i] == '=' || (replyCarriesPassword && s[i] == ':'))
        return i + 1;
    return std::string::npos;
}

// Replaces the second field of the argument list starting at `args`;
// returns where scanning goes on.
size_t maskSecondField(std::string& s, size_t args)
{
    const size_t second = pastFieldAndComma(s, args);
    if (second == std::string::npos || second >= s.size())
        return args;
    size_t from = second;
    size_t to;
    if (s[second] == '"') {
        from = second + 1;
        const size_t close = pastQuoted(s, second);
        // An unterminated password runs to the end of its line.
        to = close == std::string::npos ? s.find_first_of("\r\n", from) : close - 1;
    } else {
        to = s.find_first_of(",\r\n", from);
    }
    if (to == std::string::npos)
        to = s.size();
    s.replace(from, to - from, kMask);
    return from + 3;
}

}  // namespace

CBytes maskWifiPasswords(const CBytes& bytes)
{
    std::string s = bytes.StdString();
    if (s.find("+CW") == std::string::npos)
        return bytes;
    size_t pos = 0;
    while ((pos = s.find("+CW", pos)) != std::string::npos) {
        const bool join = s.compare(pos, 6, "+CWJAP") == 0;
        const bool accessPoint = s.compare(pos, 6, "+CWSAP") == 0;
        size_t next = pos + 3;
        if (join || accessPoint) {
            const size_t args = argumentsStart(s, pos, accessPoint);
            if (args != std::string::npos)
                next = maskSecondField(s, args);
        }
        pos = next;
    }
    return CBytes(s);
}

std::string frameLogText(const CBytes& bytes)
{
    return maskWifiPasswords(bytes).CStringLiteral(false).StdString();
}

}  // namespace Telk
