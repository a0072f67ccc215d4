#pragma once

#include <array>
#include <cstdint>

#include "link/protocol/MountMode.h"

namespace Telk {

// Which mount a stored model or park position belongs to.
struct MountIdentity {
    // Motor-controller version, most significant byte first.
    std::array<unsigned char, 3> mcVersion{0, 0, 0};
    MountMode_::E mountMode = MountMode_::EQ;
    // Kind of mount (real or emulated, and its mode) as the connection
    // reports it.
    std::int32_t kindCode = 0;

    // The version as one 24-bit number.
    std::int32_t mcVersionNumber() const { return (mcVersion[0] << 16) | (mcVersion[1] << 8) | mcVersion[2]; }
    static std::array<unsigned char, 3> mcVersionBytes(std::int32_t number)
    {
        return {static_cast<unsigned char>((number >> 16) & 0xFF), static_cast<unsigned char>((number >> 8) & 0xFF),
                static_cast<unsigned char>(number & 0xFF)};
    }

    // Whether the data stored for one is the other's: the same controller
    // version and mode, however the connection reports its kind.
    bool sameMountAs(const MountIdentity& o) const
    {
        return mcVersionNumber() == o.mcVersionNumber() && mountMode == o.mountMode;
    }

    bool operator==(const MountIdentity& o) const
    {
        return mcVersion == o.mcVersion && mountMode == o.mountMode && kindCode == o.kindCode;
    }
    bool operator!=(const MountIdentity& o) const { return !(*this == o); }
};

}  // namespace Telk
