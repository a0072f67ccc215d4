#pragma once

#include <cstddef>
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

// Whether `text`, lower-cased as above, holds `lowered` (already lower-cased):
// the same answer as lowering a copy and searching it, without the copy.
inline bool containsLowered(const std::string& text, const std::string& lowered)
{
    const std::size_t n = text.size(), m = lowered.size();
    if (m == 0)
        return true;
    for (std::size_t i = 0; i + m <= n; ++i) {
        std::size_t j = 0;
        while (j < m && asciiLower(text[i + j]) == lowered[j])
            ++j;
        if (j == m)
            return true;
    }
    return false;
}

}  // namespace Telk
