/*
 * Converts angles to and from the 32-bit wire count and reads or builds the fixed-layout messages.
 * decodeGoto checks the length and type fields, then rejects a declination past a pole.
 * encodePosition writes the 24 bytes field by field.
 */
#include "net/StellariumMessage.h"

#include <cmath>

#include "core/math/Angles.h"
#include "core/values/CBytes.h"

namespace Telk::StellariumMessage {

namespace {

constexpr double kCountsPerQuarterTurn = 1073741824.0;  // 2^30

std::int32_t readInt32LE(const unsigned char* p)
{
    // The bytes are assembled unsigned and then reinterpreted as signed, so a set top bit gives a
    // negative count.
    const std::uint32_t u = std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16)
                            | (std::uint32_t(p[3]) << 24);
    return static_cast<std::int32_t>(u);
}

unsigned readUInt16LE(const unsigned char* p) { return unsigned(p[0]) | (unsigned(p[1]) << 8); }

}  // namespace

std::int32_t angleToWire(double rad)
{
    if (!std::isfinite(rad))
        return 0;
    // Reduced only when needed: the reduction costs small angles their
    // last bits.
    const double reduced = rad >= -M_PI && rad < M_PI ? rad : NormalizedRadPI_PI(rad);
    // Example: pi/4 is half a quarter turn, so it rounds to 2^29 = 536870912 counts.
    const double counts = std::round(reduced / (M_PI / 2) * kCountsPerQuarterTurn);
    // Just below a half turn the rounding reaches 2^31, one past the largest
    // count: it wraps to -2^31, which is the same direction.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(counts)));
}

double angleFromWire(std::int32_t count) { return count / kCountsPerQuarterTurn * (M_PI / 2); }

Nullable<U_ASTRO_COORD> decodeGoto(const unsigned char* message)
{
    if (readUInt16LE(message) != kGotoSize || readUInt16LE(message + 2) != 0)
        return {};
    const double ra = angleFromWire(readInt32LE(message + 12));
    const double dec = angleFromWire(readInt32LE(message + 16));
    // angleFromWire covers [-pi, pi), so a declination beyond pi/2 in size comes only from a count
    // past 2^30 in size.
    if (std::fabs(dec) > M_PI / 2)
        return {};
    return U_ASTRO_COORD{ra, dec};
}

std::string encodePosition(long long unixMs, const U_ASTRO_COORD& rdJ2000)
{
    CBytes m = CBytes::Int_BytesLE(static_cast<int>(kPositionSize), 2);
    m.Append(CBytes::Int_BytesLE(0, 2));
    m.Append(CBytes::Long_BytesLE(unixMs, 8));
    m.Append(CBytes::Int_BytesLE(angleToWire(rdJ2000.coord1), 4));
    m.Append(CBytes::Int_BytesLE(angleToWire(rdJ2000.coord2), 4));
    m.Append(CBytes::Int_BytesLE(0, 4));
    return m.StdString();
}

}  // namespace Telk::StellariumMessage
