#pragma once

namespace Telk {

// The reply to the "e" inquiry: three bytes in reply order. The third is
// the mount model code; the first two form the firmware revision.
struct MCVersion {
    unsigned char b1 = 0;
    unsigned char b2 = 0;
    unsigned char b3 = 0;

    // As one 24-bit integer: b1 + b2*256 + b3*65536.
    int asInt() const { return b1 | (b2 << 8) | (b3 << 16); }
    int firmwareRevision() const { return (b1 << 8) | b2; }
    int modelCode() const { return b3; }
    bool operator==(const MCVersion& o) const { return b1 == o.b1 && b2 == o.b2 && b3 == o.b3; }
};

}  // namespace Telk
