#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <thread>

#include "core/values/CBytes.h"

using Telk::CBytes;

TEST(CBytes, Construction)
{
    EXPECT_TRUE(CBytes("").empty());
    EXPECT_TRUE(CBytes(static_cast<const char*>(nullptr), 0ul).empty());
    EXPECT_EQ(CBytes(std::string("a\0b", 3)).size(), 3u);
    EXPECT_EQ(CBytes("a\0b", 3ul).size(), 3u);
}

TEST(CBytes, IntegerWritersTable)
{
    struct Case { CBytes got; const char* want; };
    const Case cases[] = {
        {CBytes::Int_B16LE(1193046, 3), "563412"},
        {CBytes::Int_B16BE(1193046, 3), "123456"},
        {CBytes::Int_B16LE(-1, 3), "FFFFFF"},
        {CBytes::Int_B16BE(74565, 2), "2345"},
        {CBytes::Int_B16LE(5, 0), ""},
        {CBytes::Long_B16BE(5, 0), ""},
        {CBytes::Long_B16BE(-2, 8), "FFFFFFFFFFFFFFFE"},
        {CBytes::Long_B16LE(0x0102030405060708LL, 8), "0807060504030201"},
        {CBytes::Int_B16BE(8, 1), "08"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got.StdString(), c.want);
}

TEST(CBytes, B16DecodeTable)
{
    struct Case { const char* in; bool ok; std::vector<unsigned char> bytes; };
    const Case cases[] = {
        {"0A1B", true, {10, 27}},
        {"0a1b", false, {}},
        {"0A1", false, {}},
        {"", true, {}},
        {"0G", false, {}},
        {" 0", false, {}},
    };
    for (const auto& c : cases) {
        CBytes out("untouched");
        EXPECT_EQ(CBytes(c.in).B16Decode(out), c.ok) << c.in;
        if (c.ok)
            EXPECT_EQ(out.vec(), c.bytes) << c.in;
        else
            EXPECT_EQ(out.StdString(), "untouched") << c.in;
    }
}

TEST(CBytes, B16Readers)
{
    int v = 7;
    EXPECT_TRUE(CBytes("").B16BE_Int(v));
    EXPECT_EQ(v, 0);
    EXPECT_TRUE(CBytes("563412").B16LE_Int(v));
    EXPECT_EQ(v, 1193046);
    EXPECT_TRUE(CBytes("FFFFFF").B16LE_Int(v));
    EXPECT_EQ(v, 16777215);  // no sign extension from 3 bytes
    EXPECT_TRUE(CBytes("FFFF").B16BE_Int(v));
    EXPECT_EQ(v, 65535);
    EXPECT_TRUE(CBytes("FFFFFFFF").B16BE_Int(v));
    EXPECT_EQ(v, -1);
    v = 42;
    EXPECT_FALSE(CBytes("ffff").B16BE_Int(v));
    EXPECT_EQ(v, 42);
    long long l = 0;
    EXPECT_TRUE(CBytes("FFFFFFFFFFFFFFFE").B16BE_Long(l));
    EXPECT_EQ(l, -2);
}

TEST(CBytes, ReadersNeverReadPastTheirWidth)
{
    // More bytes than the width: only the first ones count, nothing past the end is read.
    const CBytes nine("\x01\x02\x03\x04\x05\x06\x07\x08\x09", 9ul);
    EXPECT_EQ(nine.BytesLE_Int(), 0x04030201);
    EXPECT_EQ(nine.BytesLE_Long(), 0x0807060504030201LL);
    EXPECT_EQ(CBytes().BytesLE_Double(), 0.0);
}

TEST(CBytes, FloatingRoundTripBitForBit)
{
    const double doubles[] = {0.0, -0.0, 1.5, -1e300, std::numeric_limits<double>::denorm_min(),
                              std::numeric_limits<double>::infinity(), std::nan("0x12345")};
    for (double d : doubles) {
        const double back = CBytes::Double_BytesLE(d).BytesLE_Double();
        EXPECT_EQ(std::memcmp(&back, &d, 8), 0);
    }
    const float floats[] = {0.0f, 3.25f, -7e-30f, std::nanf("0x155")};
    for (float f : floats) {
        const float back = CBytes::Float_BytesLE(f).BytesLE_Float();
        EXPECT_EQ(std::memcmp(&back, &f, 4), 0);
    }
}

TEST(CBytes, SliceClampsToTheBytesHeld)
{
    const CBytes b("=123\r");
    EXPECT_EQ(b.Slice(1, 4).StdString(), "123");
    EXPECT_EQ(b.Slice(2, 2).StdString(), "");
    EXPECT_EQ(b.SliceLen(1, 3).StdString(), "123");
    // Ranges past the end give what exists, never bytes beyond it.
    EXPECT_EQ(b.Slice(3, 100).StdString(), "3\r");
    EXPECT_EQ(b.Slice(50, 100).StdString(), "");
    EXPECT_EQ(b.SliceLen(4, 10).StdString(), "\r");
    EXPECT_EQ(b.SliceLen(99, 10).StdString(), "");
    EXPECT_EQ(b.SliceLen(1, static_cast<unsigned long>(-1)).StdString(), "123\r");
    EXPECT_THROW(b.Slice(3, 2), std::length_error);
}

TEST(CBytes, AppendIncludingSelf)
{
    CBytes b("ab");
    b.Append(CBytes("c")).Append("d").Append("ef", 1u);
    EXPECT_EQ(b.StdString(), "abcde");
    b.Append(b);
    EXPECT_EQ(b.StdString(), "abcdeabcde");
}

TEST(CBytes, EscapedText)
{
    struct Case { CBytes in; const char* want; };
    const Case cases[] = {
        {CBytes(":e1\r"), ":e1\\r"},
        {CBytes("\0", 1ul), "\\x00"},
        {CBytes("\\"), "\\\\"},
        {CBytes("\x1B\x7F\xFF"), "\\x1B\\x7F\\xFF"},
        {CBytes("\a\b\f\n\t\v'\""), "\\a\\b\\f\\n\\t\\v\\'\\\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.in.CStringLiteral(false).StdString(), c.want);
    EXPECT_EQ(CBytes("x").CStringLiteral(true).size(), 2u);
}

TEST(CBytes, DumpLimitsAndPerThreadBuffers)
{
    EXPECT_EQ(CBytes(std::string(256, 'a')).CStringDump(), nullptr);
    ASSERT_NE(CBytes(std::string(255, 'a')).CStringDump(), nullptr);
    EXPECT_EQ(std::strlen(CBytes(std::string(255, 'a')).CStringDump()), 255u);
    // A short value whose escaped form is too long.
    EXPECT_EQ(CBytes(std::string(100, '\x01')).CStringDump(), nullptr);
    EXPECT_STRNE(CBytes(std::string(300, 'a')).CStringDumpSafe(), "");

    const char* mine = CBytes("main").CStringDump();
    std::thread([] { CBytes("other thread").CStringDump(); }).join();
    EXPECT_STREQ(mine, "main");
}

TEST(CBytes, FreeByteHelpers)
{
    EXPECT_EQ(Telk::ByteOfInt(0x12345678, 0), 0x78);
    EXPECT_EQ(Telk::ByteOfInt(0x12345678, 3), 0x12);
    EXPECT_EQ(Telk::ByteOfLong(0x0102030405060708LL, 7), 0x01);
    EXPECT_EQ(Telk::Nib_B16(11), 'B');
    unsigned char nib = 99;
    EXPECT_FALSE(Telk::B16_Nib('b', nib));
    EXPECT_EQ(nib, 99);
    EXPECT_TRUE(Telk::B16_Nib('F', nib));
    EXPECT_EQ(nib, 15);
}
