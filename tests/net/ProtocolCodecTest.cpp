// The wire forms of the one-letter and the planetarium protocols.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "common/TestAngles.h"
#include "net/McpAngles.h"
#include "net/StellariumMessage.h"

using namespace Telk;
using namespace Telk::Test::Angles;

namespace {

// Writes each byte as two upper-case hex digits, high nibble first, with single spaces between
// bytes; for example the bytes 0x18 0x00 give "18 00", and an empty input gives "".
std::string hexOf(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        if (!out.empty())
            out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// A Go-To message as a client writes it.
std::string gotoMessage(std::uint16_t length, std::uint16_t type, std::uint32_t ra, std::uint32_t dec)
{
    // Twenty bytes, each field little-endian: length (2), type (2), an 8-byte field, right
    // ascension (4) and declination (4); put writes the n low-order bytes of v, least significant
    // first.
    std::string m(20, '\0');
    auto put = [&m](std::size_t at, std::uint64_t v, int n) {
        for (int i = 0; i < n; ++i)
            m[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    put(0, length, 2);
    put(2, type, 2);
    // A nonzero filler, so the cases below pass only if decoding does not depend on these bytes.
    put(4, 0x0102030405060708ULL, 8);
    put(12, ra, 4);
    put(16, dec, 4);
    return m;
}

}  // namespace

TEST(McpAnglesTest, PairsAreWrittenAsFractionsOfATurn)
{
    struct Case {
        double a1, a2;
        bool precise;
        const char* wire;
    };
    // A quarter turn is 0x4000 of 0x10000 in the short form and 0x40000000 of 2^32 in the precise
    // form. 359.9999° is 65535.98 steps, truncated to FFFF. 10.5° is 0x07777777 counts; only 24
    // bits are kept, so the last two digits are 00.
    const Case cases[] = {
        {90 * kDeg, 45 * kDeg, false, "4000,2000#"},
        {90 * kDeg, 45 * kDeg, true, "40000000,20000000#"},
        // Negative angles go round the turn; fractions are truncated.
        {-90 * kDeg, -45 * kDeg, false, "C000,E000#"},
        {0.0, 359.9999 * kDeg, false, "0000,FFFF#"},
        {2 * M_PI - 1e-12, 1.0 / 65536 * 2 * M_PI * 0.999, false, "FFFF,0000#"},
        {10.5 * kDeg, 0.0, true, "07777700,00000000#"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wire);
        EXPECT_EQ(encodedAngles_Make({c.a1, c.a2}, c.precise), c.wire);
    }
}

TEST(McpAnglesTest, ArgumentsParseOnlyWhenWellFormedAndWithinThePoles)
{
    struct Case {
        const char* arg;
        bool precise;
        bool ok;
        double a1Deg, a2Deg;
    };
    // Short arguments are exactly 4 hex digits per angle and precise ones 8, in either letter
    // case. The second angle must lie within ±0x4000 (±90°): 4001 is just past +90° and BFFF just
    // past -90°. With "40000100" the six digits that count are 400001, which is also past the
    // pole.
    const Case cases[] = {
        {"4000,2000", false, true, 90, 45},
        {"c000,E000", false, true, 270, -45},
        // Of a precise angle only the first six digits count.
        {"40000012,200000zz", true, true, 90, 45},
        {"0000,4000", false, true, 0, 90},
        {"0000,C000", false, true, 0, -90},
        // A declination or altitude past a pole.
        {"0000,4001", false, false, 0, 0},
        {"0000,BFFF", false, false, 0, 0},
        {"00000000,40000100", true, false, 0, 0},
        // Malformed: separator, length, digits.
        {"4000-2000", false, false, 0, 0},
        {"400,02000", false, false, 0, 0},
        {"4000,200", false, false, 0, 0},
        {"4000,20000", false, false, 0, 0},
        {"40G0,2000", false, false, 0, 0},
        {"+400,2000", false, false, 0, 0},
        {" 400,2000", false, false, 0, 0},
        {"4000,2000", true, false, 0, 0},
        {"40000000,20000000", false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arg);
        const Nullable<U_ASTRO_COORD> pair = encodedAngles_Parse(CBytes(c.arg), c.precise);
        ASSERT_EQ(pair.hasValue(), c.ok);
        if (c.ok) {
            EXPECT_NEAR(pair.value().coord1, c.a1Deg * kDeg, 1e-12);
            EXPECT_NEAR(pair.value().coord2, c.a2Deg * kDeg, 1e-12);
        }
    }
}

TEST(McpAnglesTest, PreciseFormKeepsTwentyFourBits)
{
    const U_ASTRO_COORD in{123.456789 * kDeg, -33.333333 * kDeg};
    const std::string wire = encodedAngles_Make(in, true);
    // 8 digits, a comma and 8 digits make 17 characters, which drops the trailing '#'.
    const Nullable<U_ASTRO_COORD> back = encodedAngles_Parse(CBytes(wire.substr(0, 17)), true);
    ASSERT_TRUE(back.hasValue());
    // One count of the 24 bits kept.
    const double step = 2 * M_PI / 16777216;
    EXPECT_NEAR(back.value().coord1, in.coord1, step);
    EXPECT_NEAR(back.value().coord2, in.coord2, step);
    EXPECT_LE(back.value().coord1, in.coord1);  // truncated, never rounded up
}

TEST(StellariumMessageTest, GotoMessagesAreReadInJ2000)
{
    struct Case {
        const char* what;
        std::string message;
        bool ok;
        double raDeg, decDeg;
    };
    // Only a length of 20 and a type of 0 are accepted. The angles are signed 32-bit fractions of
    // a turn: 0xC0000000 is -2^30, so -90°, and 0x40000001 is one count past +90°.
    const Case cases[] = {
        {"6 h, +45", gotoMessage(20, 0, 0x40000000, 0x20000000), true, 90, 45},
        {"-6 h is 18 h", gotoMessage(20, 0, 0xC0000000, 0), true, -90, 0},
        {"south pole", gotoMessage(20, 0, 0, 0xC0000000), true, 0, -90},
        {"length 24", gotoMessage(24, 0, 0x40000000, 0), false, 0, 0},
        {"type 1", gotoMessage(20, 1, 0x40000000, 0), false, 0, 0},
        {"past the pole", gotoMessage(20, 0, 0, 0x40000001), false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Nullable<U_ASTRO_COORD> rd =
            StellariumMessage::decodeGoto(reinterpret_cast<const unsigned char*>(c.message.data()));
        ASSERT_EQ(rd.hasValue(), c.ok);
        if (c.ok) {
            EXPECT_NEAR(rd.value().coord1, c.raDeg * kDeg, 1e-12);
            EXPECT_NEAR(rd.value().coord2, c.decDeg * kDeg, 1e-12);
        }
    }
}

TEST(StellariumMessageTest, PositionMessageLayout)
{
    const long long ms = 1710936000123LL;
    const std::string m = StellariumMessage::encodePosition(ms, {270 * kDeg, -45 * kDeg});
    ASSERT_EQ(m.size(), 24u);
    // The length field reads 24 (0x18) and the type field 0.
    EXPECT_EQ(hexOf(m.substr(0, 4)), "18 00 00 00");
    long long time = 0;
    std::memcpy(&time, m.data() + 4, 8);  // little-endian host
    EXPECT_EQ(time, ms);
    // 18 hours is -pi/2: the signed count -2^30.
    EXPECT_EQ(hexOf(m.substr(12, 4)), "00 00 00 C0");
    // -45° is -2^29 counts, which is E0000000, written least significant byte first.
    EXPECT_EQ(hexOf(m.substr(16, 4)), "00 00 00 E0");
    EXPECT_EQ(hexOf(m.substr(20, 4)), "00 00 00 00");
}

TEST(StellariumMessageTest, AnglesRoundToTheNearestCountAndWrapAtAHalfTurn)
{
    using StellariumMessage::angleToWire;
    // 2^30 counts per quarter turn, so one count is 2π/2^32.
    const double unit = (M_PI / 2) / 1073741824.0;
    // Halves round away from zero, so ±2.5 counts give ±3.
    EXPECT_EQ(angleToWire(2.5 * unit), 3);
    EXPECT_EQ(angleToWire(-2.5 * unit), -3);
    EXPECT_EQ(angleToWire(2.4 * unit), 2);
    // A whole turn wraps away and leaves 5 counts.
    EXPECT_EQ(angleToWire(2 * M_PI + 5 * unit), 5);
    // A half turn, and just below it, are both the count of -pi.
    EXPECT_EQ(angleToWire(M_PI), INT32_MIN);
    EXPECT_EQ(angleToWire(M_PI - 0.1 * unit), INT32_MIN);
    // NaN gives count 0.
    EXPECT_EQ(angleToWire(std::nan("")), 0);
}
