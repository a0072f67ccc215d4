#pragma once

#include <string>

namespace Telk {

// The form in which names and search texts are compared: only the ASCII
// letters A to Z change; other bytes, UTF-8 included, stay as they are,
// whatever the process's locale.
inline std::string asciiLower(std::string s)
{
    for (char& ch : s)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    return s;
}

}  // namespace Telk
