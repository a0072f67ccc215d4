#pragma once

#include <cstdint>
#include <string>

namespace Telk {

// Every task class has a fixed tag of four ASCII letters, the first in the
// most significant byte; the task manager records the last tag per resource
// and the mount reads it to tell what the axes are doing.
constexpr std::uint32_t mountTaskTag(const char (&letters)[5])
{
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(letters[0])) << 24)
           | (static_cast<std::uint32_t>(static_cast<unsigned char>(letters[1])) << 16)
           | (static_cast<std::uint32_t>(static_cast<unsigned char>(letters[2])) << 8)
           | static_cast<std::uint32_t>(static_cast<unsigned char>(letters[3]));
}

namespace MountTaskTag {
constexpr std::uint32_t AxisStop = mountTaskTag("stop");
constexpr std::uint32_t AxisSlew = mountTaskTag("slew");
constexpr std::uint32_t PulseGuide = mountTaskTag("puls");
// Equatorial and altazimuth tracking share one tag.
constexpr std::uint32_t Tracking = mountTaskTag("trck");
constexpr std::uint32_t SlewTo = mountTaskTag("slto");
constexpr std::uint32_t AutoHome = mountTaskTag("home");
constexpr std::uint32_t TrailPoints = mountTaskTag("trps");
constexpr std::uint32_t AutoAlign = mountTaskTag("aaln");
constexpr std::uint32_t PositionRead = mountTaskTag("read");
// The initial record of resource value 2, which no task declares.
constexpr std::uint32_t Unclaimed = mountTaskTag("clsh");
}  // namespace MountTaskTag

// The four letters of a tag, for logs; 0 gives "none".
inline std::string mountTaskTagText(std::uint32_t tag)
{
    if (tag == 0)
        return "none";
    std::string s(4, ' ');
    for (int i = 0; i < 4; ++i)
        s[i] = static_cast<char>((tag >> (24 - 8 * i)) & 0xFF);
    return s;
}

}  // namespace Telk
