#pragma once

#include <cstdint>

namespace Telk {

// Four ASCII letters packed into 32 bits, the first letter most significant:
// fourCC("cnt ") == 0x636E7420. Written little-endian, such a key shows its
// letters reversed in a byte stream.
constexpr std::int32_t fourCC(const char (&s)[5])
{
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(static_cast<unsigned char>(s[0])) << 24)
                                     | (static_cast<std::uint32_t>(static_cast<unsigned char>(s[1])) << 16)
                                     | (static_cast<std::uint32_t>(static_cast<unsigned char>(s[2])) << 8)
                                     | static_cast<std::uint32_t>(static_cast<unsigned char>(s[3])));
}

}  // namespace Telk
