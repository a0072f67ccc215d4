/*
 * Encodes and decodes the hexadecimal data field: each decoder checks the whole reply's length,
 * strips the leading "=" and trailing carriage return, then converts the digits.
 */
#include "link/protocol/TelkCmdCoder.h"

namespace Telk {

CBytes TelkCmdCoder::encodeInt(int v) { return CBytes::Int_B16LE(v, 3); }

Nullable<int> TelkCmdCoder::decodeInt(const CBytes& reply)
{
    const size_t n = reply.size();
    // "=" plus 2, 4 or 6 digits plus carriage return: one to three little-endian bytes.
    if (n != 4 && n != 6 && n != 8)
        return {};
    int v = 0;
    if (!reply.Slice(1, n - 1).B16LE_Int(v))
        return {};
    return v;
}

CBytes TelkCmdCoder::encodeX32Int(int v) { return CBytes::Int_B16BE(v, 4); }

Nullable<int> TelkCmdCoder::decodeX32Int(const CBytes& reply)
{
    // "=" plus 8 digits plus carriage return.
    if (reply.size() != 10)
        return {};
    int v = 0;
    if (!reply.Slice(1, 9).B16BE_Int(v))
        return {};
    return v;
}

Nullable<MCVersion> TelkCmdCoder::parseMCVersion(const CBytes& reply)
{
    size_t eq = 0;
    // Skips any bytes before the first "=", then requires exactly six digits and the carriage
    // return after it.
    while (eq < reply.size() && reply[eq] != '=')
        ++eq;
    if (eq >= reply.size())
        return {};
    if (reply.size() != eq + 8)
        return {};
    CBytes bytes;
    if (!reply.SliceLen(eq + 1, 6).B16Decode(bytes))
        return {};
    MCVersion v;
    v.b1 = bytes[0];
    v.b2 = bytes[1];
    v.b3 = bytes[2];
    return v;
}

std::int64_t TelkCmdCoder::cmdXEncodeTime_MsToInt(std::int64_t ms, unsigned ticksPerSecond)
{
    // Truncated toward zero through a double: 1500 ms at 1000 ticks per second gives 1500.
    return static_cast<std::int64_t>(ticksPerSecond * (static_cast<double>(ms) / 1000.0));
}

// Eight bytes, most significant first, as sixteen digits.
CBytes TelkCmdCoder::cmdXEncodeTime_IntToBytes(std::int64_t ticks) { return CBytes::Long_B16BE(ticks, 8); }

CBytes TelkCmdCoder::cmdXEncodeTime(std::int64_t ms, unsigned ticksPerSecond)
{
    return cmdXEncodeTime_IntToBytes(cmdXEncodeTime_MsToInt(ms, ticksPerSecond));
}

}  // namespace Telk
