#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/math/U_ASTRO_COORD.h"
#include "core/values/Nullable.h"

namespace Telk {

// The planetarium program's binary telescope messages. Every field is
// little-endian; an angle is a signed 32-bit count of (pi/2) / 2^30 radians,
// so that 2^32 counts make a full turn.
//
//   Go-To, client to server, 20 bytes:
//     0 length (2, = 20)  2 type (2, = 0)  4 time (8, ignored)
//     12 right ascension (4)  16 declination (4)          J2000
//   Position, server to client, 24 bytes:
//     the same fields (length 24, time the clock's Unix ms), then
//     20 status (4, always 0)
namespace StellariumMessage {

constexpr std::size_t kGotoSize = 20;
constexpr std::size_t kPositionSize = 24;

// The wire count of an angle: reduced to [-pi, pi), rounded half away from
// zero; a half turn rounds to the count of -pi (the same direction).
std::int32_t angleToWire(double rad);
double angleFromWire(std::int32_t count);

// The J2000 right ascension and declination of a Go-To message of
// kGotoSize bytes; empty when its length or type field is wrong or its
// declination lies beyond a pole.
Nullable<U_ASTRO_COORD> decodeGoto(const unsigned char* message);

std::string encodePosition(long long unixMs, const U_ASTRO_COORD& rdJ2000);

}  // namespace StellariumMessage

}  // namespace Telk
