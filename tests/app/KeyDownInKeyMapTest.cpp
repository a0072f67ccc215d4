// The X11 server's key map as QueryKeymap answers it, read for one key
// code: which rows catch a read of the wrong bit, of the whole byte, or in
// the reverse bit order.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "app/KeyDownInKeyMap.h"

using namespace Telk;

namespace {

struct KeyMap {
    std::uint8_t keys[32] = {};
};

// The key map with these key codes down.
KeyMap withDown(std::initializer_list<std::uint32_t> codes)
{
    KeyMap map;
    for (std::uint32_t code : codes)
        map.keys[code / 8] = static_cast<std::uint8_t>(map.keys[code / 8] | (1U << (code % 8)));
    return map;
}

}  // namespace

TEST(KeyDownInKeyMap, ReadsOnlyTheKeysOwnBit)
{
    // X11 key codes on the usual evdev layout: Escape 9, Space 65, ↑ 111,
    // ← 113, → 114, ↓ 116; codes 8 and 255 are the first and the last.
    const struct {
        const char* what;
        KeyMap map;
        std::uint32_t asked;
        bool down;
    } cases[] = {
        {"→ held", withDown({114}), 114, true},
        {"→ held, ← beside it in its byte", withDown({114}), 113, false},
        {"→ and ↓ held (one byte)", withDown({114, 116}), 114, true},
        {"→ and ↓ held: ↓", withDown({114, 116}), 116, true},
        {"↓ held alone: → let go", withDown({116}), 114, false},
        {"↓ held alone: the key between", withDown({116}), 115, false},
        {"every other key of the byte held", withDown({112, 113, 115, 116, 117, 118, 119}), 114, false},
        {"the byte's first bit", withDown({112}), 112, true},
        {"the byte's last bit", withDown({119}), 119, true},
        {"the byte's first bit read for the last", withDown({112}), 119, false},
        {"the byte's last bit read for the first", withDown({119}), 112, false},
        {"Space", withDown({65}), 65, true},
        {"Space, with its neighbour", withDown({64, 65}), 64, true},
        {"Escape held, Space asked", withDown({9}), 65, false},
        {"the first key code", withDown({8}), 8, true},
        {"the last key code", withDown({255}), 255, true},
        {"the last key code read for the first of its byte", withDown({255}), 248, false},
        {"nothing held", withDown({}), 114, false},
        {"beyond the key codes", withDown({255}), 256 + 255, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(keyDownInKeyMap(c.map.keys, c.asked), c.down);
    }
}
