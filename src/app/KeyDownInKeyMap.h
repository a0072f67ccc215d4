#pragma once

#include <cstdint>

namespace Telk {

// Whether the key with this X11 key code is down in a key map as an X11
// server answers QueryKeymap: 32 bytes, one bit for each of the 256 key
// codes, key code k being bit k % 8 of byte k / 8, the least significant
// bit first. Only that key's bit counts: the other keys of its byte (an
// arrow's neighbours, ↓ beside →) say nothing of it.
bool keyDownInKeyMap(const std::uint8_t (&keys)[32], std::uint32_t keyCode);

}  // namespace Telk
