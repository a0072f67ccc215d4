/*
 * Reads one key's bit from an X11 key map; codes above 255 count as up.
 */
#include "app/KeyDownInKeyMap.h"

namespace Telk {

bool keyDownInKeyMap(const std::uint8_t (&keys)[32], std::uint32_t keyCode)
{
    if (keyCode > 255)
        return false;
    // Key code 114: byte 14, bit 2.
    return ((keys[keyCode / 8] >> (keyCode % 8)) & 1U) != 0;
}

}  // namespace Telk
