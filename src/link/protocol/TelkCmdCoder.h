#pragma once

#include <cstdint>

#include "core/values/CBytes.h"
#include "core/values/Nullable.h"
#include "link/protocol/MCVersion.h"

namespace Telk {

// Hexadecimal number codecs of the command data field. Decoders take the
// whole reply ("=" ... CR) and return empty on a wrong length or a digit
// that is not 0-9/A-F.
class TelkCmdCoder {
public:
    // 24-bit, least significant byte first (6 digits).
    static CBytes encodeInt(int v);
    static Nullable<int> decodeInt(const CBytes& reply);
    // 32-bit, most significant byte first (8 digits).
    static CBytes encodeX32Int(int v);
    static Nullable<int> decodeX32Int(const CBytes& reply);
    static Nullable<MCVersion> parseMCVersion(const CBytes& reply);
    static CBytes cmdXEncodeTime(std::int64_t ms, unsigned ticksPerSecond);
    static std::int64_t cmdXEncodeTime_MsToInt(std::int64_t ms, unsigned ticksPerSecond);
    static CBytes cmdXEncodeTime_IntToBytes(std::int64_t ticks);
};

}  // namespace Telk
