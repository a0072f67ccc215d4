#pragma once

// Byte strings written as hexadecimal text, for golden-byte tests.
#include <string>

#include "core/values/CBytes.h"

namespace pointingtest {

// "20 74 6E 63" -> the four bytes; spaces are ignored.
inline Telk::CBytes hexBytes(const std::string& hex)
{
    std::string compact;
    for (char c : hex)
        if (c != ' ')
            compact.push_back(c);
    Telk::CBytes out;
    Telk::CBytes(compact).B16Decode(out);
    return out;
}

inline std::string hexOf(const Telk::CBytes& b)
{
    std::string out;
    const std::string h = b.B16Encode().StdString();
    for (std::size_t i = 0; i < h.size(); i += 2) {
        if (i)
            out.push_back(' ');
        out += h.substr(i, 2);
    }
    return out;
}

}  // namespace pointingtest
