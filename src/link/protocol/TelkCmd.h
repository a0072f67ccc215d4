#pragma once

#include "core/values/CBytes.h"
#include "link/protocol/AXISID.h"

namespace Telk {

// One motor-controller command: ":" letter axis-digit data CR.
struct TelkCmd {
    TelkCmd() = default;
    TelkCmd(AXISID a, char l, CBytes d = CBytes()) : axis(a), letter(l), data(std::move(d)) {}

    AXISID axis = AXIS1;
    char letter = 0;
    CBytes data;

    CBytes encode() const;

    // "W": low byte the setting code, upper two bytes its parameter.
    static TelkCmd extendedSetting(AXISID axis, int value);
    // "q": extended inquiry.
    static TelkCmd extendedInquire(AXISID axis, int value);
    // "X": 8-bit sub-command followed by its payload.
    static TelkCmd x(AXISID axis, unsigned char sub, const CBytes& payload);
    static TelkCmd xRead(AXISID axis, unsigned char item);
    static TelkCmd xOperation(AXISID axis, unsigned char op);
};

}  // namespace Telk
