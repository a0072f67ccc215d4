#pragma once

#include <string>

namespace Telk {

// The form in which names and search texts are compared: only the ASCII
// letters A to Z change; other bytes, UTF-8 included, stay as they are,
// whatever the process's locale.
inline char asciiLower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

inline std::string asciiLower(std::string s)
{
    for (char& ch : s)
        ch = asciiLower(ch);
    return s;
}

}  // namespace Telk
