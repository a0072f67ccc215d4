/*
 * Builds command frames: encode lays out the colon, the letter, the axis digit, the data and a
 * carriage return. The factories fill the data, the extended command putting its sub-command code
 * ahead of the payload.
 */
#include "link/protocol/TelkCmd.h"

#include "link/protocol/TelkCmdCoder.h"

namespace Telk {

CBytes TelkCmd::encode() const
{
    std::vector<unsigned char> out;
    out.reserve(data.size() + 4);
    out.push_back(':');
    out.push_back(static_cast<unsigned char>(letter));
    // Any axis other than AXIS1 is sent as '2'.
    out.push_back(axis == AXIS1 ? '1' : '2');
    out.insert(out.end(), data.begin(), data.end());
    out.push_back('\r');
    return CBytes(std::move(out));
}

TelkCmd TelkCmd::extendedSetting(AXISID axis, int value) { return {axis, 'W', TelkCmdCoder::encodeInt(value)}; }
TelkCmd TelkCmd::extendedInquire(AXISID axis, int value) { return {axis, 'q', TelkCmdCoder::encodeInt(value)}; }

TelkCmd TelkCmd::x(AXISID axis, unsigned char sub, const CBytes& payload)
{
    // The sub-command as one byte in two hex digits, which ReplyForm reads back from the frame's
    // fourth and fifth characters.
    CBytes d = CBytes::Int_B16BE(sub, 1);
    d.Append(payload);
    return {axis, 'X', std::move(d)};
}

// Sub-command 0 with the item as its one-byte payload, so item 3 on AXIS1 gives ":X10003" and a
// carriage return.
TelkCmd TelkCmd::xRead(AXISID axis, unsigned char item) { return x(axis, 0, CBytes::Int_B16BE(item, 1)); }
TelkCmd TelkCmd::xOperation(AXISID axis, unsigned char op) { return x(axis, 5, CBytes::Int_B16BE(op, 1)); }

}  // namespace Telk
