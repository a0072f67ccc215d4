/*
 * Checks the key-length-value container's binary layout and its decoder. Each item is a four-byte
 * little-endian key, a one-byte type code and a three-byte little-endian length, followed by the
 * value bytes, as the golden hex spells out. The tests build lists with the typed put methods,
 * compare encode() with hand-written bytes, and decode them back. Values are read through getters
 * that return an empty Nullable for a missing key, a wrong type code or a wrong size. Empty lists,
 * broken streams, in-place replacement and the largest length the three-byte field holds are
 * covered too.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "PointingBytes.h"
#include "pointing/format/FourCC.h"
#include "pointing/format/KLVList.h"

using namespace Telk;
using namespace pointingtest;

TEST(KLVList, GoldenBytesOfEveryType)
{
    KLVList l;
    l.putInt(fourCC("cnt "), 2);
    l.putBytes(1, CBytes("\x01\x02", 2));
    l.putLong(2, -2);
    l.putFloat(3, 1.0f);
    l.putDouble(4, 1.0);
    l.putString(-1, "ab");
    KLVList inner;
    inner.putInt(7, 0x01020304);
    l.putKLVList(5, inner);
    // The key "cnt " is the little-endian int that fourCC gives it (0x636E7420), so its bytes
    // appear reversed. The type codes are Bytes 0, Int 1, Long 2, Float 3, Double 4, nested list 5
    // and String 6. The nested list's value is its own 12-byte encoding.
    EXPECT_EQ(hexOf(l.encode()),
              "20 74 6E 63 01 04 00 00 02 00 00 00 "               // "cnt " reversed, Int, 4 bytes
              "01 00 00 00 00 02 00 00 01 02 "                     // Bytes
              "02 00 00 00 02 08 00 00 FE FF FF FF FF FF FF FF "   // Long -2
              "03 00 00 00 03 04 00 00 00 00 80 3F "               // Float 1.0
              "04 00 00 00 04 08 00 00 00 00 00 00 00 00 F0 3F "   // Double 1.0
              "FF FF FF FF 06 02 00 00 61 62 "                     // unkeyed String "ab"
              "05 00 00 00 05 0C 00 00 07 00 00 00 01 04 00 00 04 03 02 01");  // nested list

    const Nullable<KLVList> back = KLVList::decode(l.encode());
    ASSERT_TRUE(back.hasValue());
    const KLVList& b = back.value();
    EXPECT_EQ(b.getInt(fourCC("cnt ")).value(), 2);
    EXPECT_EQ(b.getBytes(1).value(), CBytes("\x01\x02", 2));
    EXPECT_EQ(b.getLong(2).value(), -2);
    EXPECT_EQ(b.getFloat(3).value(), 1.0f);
    EXPECT_EQ(b.getDouble(4).value(), 1.0);
    // getPosString reads by position, not by key: the unkeyed string is the sixth item, index 5,
    // while getKLVList(5) below looks up key 5.
    EXPECT_EQ(b.getPosString(5).value(), "ab");
    EXPECT_EQ(b.getKLVList(5).value().getInt(7).value(), 0x01020304);
    EXPECT_EQ(fourCC("cnt "), 0x636E7420);
}

TEST(KLVList, EmptyListAndEmptyValues)
{
    // An empty list encodes to no bytes, and zero bytes decode to an empty list rather than to a
    // failure.
    EXPECT_TRUE(KLVList().encode().empty());
    const Nullable<KLVList> none = KLVList::decode(CBytes());
    ASSERT_TRUE(none.hasValue());
    EXPECT_EQ(none.value().size(), 0);
    KLVList l;
    // Zero-length values still carry their eight-byte header, so each key survives the round trip.
    l.putBytes(1, CBytes());
    l.putString(2, "");
    l.putKLVList(3, KLVList());
    const KLVList b = KLVList::decode(l.encode()).value();
    EXPECT_TRUE(b.getBytes(1).value().empty());
    EXPECT_EQ(b.getString(2).value(), "");
    EXPECT_EQ(b.getKLVList(3).value().size(), 0);
}

TEST(KLVList, DecodeRefusesBrokenStreams)
{
    struct Case { const char* what; const char* hex; bool ok; };
    // A header needs eight bytes and each value must end within the stream. A repeated key fails,
    // while repeated unkeyed items (key -1) are allowed, and an unknown type code is kept as it
    // stands.
    const Case cases[] = {
        {"short header", "01 00 00 00 00 00 00", false},
        {"trailing fragment", "01 00 00 00 00 00 00 00 01 00", false},
        {"value past the end", "01 00 00 00 00 03 00 00 AA BB", false},
        {"repeated key", "01 00 00 00 01 00 00 00 01 00 00 00 02 00 00 00", false},
        {"repeated unkeyed", "FF FF FF FF 00 00 00 00 FF FF FF FF 00 00 00 00", true},
        {"unknown type code kept", "01 00 00 00 C8 01 00 00 55", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KLVList::decode(hexBytes(c.hex)).hasValue(), c.ok) << c.what;
    const KLVList odd = KLVList::decode(hexBytes("01 00 00 00 C8 01 00 00 55")).value();
    // The unknown code 0xC8 stays on the item as 200, but a typed getter refuses it.
    EXPECT_EQ(odd.items()[0].type, 200);
    EXPECT_FALSE(odd.getPosBytes(0).hasValue());
}

TEST(KLVList, PutReplacesInPlaceKeepingTheTypeCode)
{
    KLVList l;
    l.putDouble(9, 2.5);
    l.putString(10, "x");
    l.putInt(9, 5);  // replaces the value, keeps code 4 and the position
    EXPECT_EQ(l.find(9), 0);
    EXPECT_EQ(l.items()[0].type, static_cast<int>(KLVItemType::Double));
    EXPECT_FALSE(l.getInt(9).hasValue());     // wrong type code
    EXPECT_FALSE(l.getDouble(9).hasValue());  // wrong size
    // The defaulting overloads return the fallback both for a present item of the wrong type and
    // for a missing key.
    EXPECT_EQ(l.getInt(9, 7), 7);
    EXPECT_EQ(l.getInt(99, 7), 7);
    EXPECT_EQ(l.getString(10, "d"), "x");
    // Unkeyed puts append instead of replacing, so the size goes from 2 to 4 and the stream still
    // decodes.
    l.putString(-1, "a");
    l.putString(-1, "b");
    EXPECT_EQ(l.size(), 4);
    EXPECT_TRUE(KLVList::decode(l.encode()).hasValue());
}

TEST(KLVList, TypedReadsCheckCodeAndSize)
{
    // Code 1 (Int) with 3 bytes, then a nested list whose bytes are corrupt,
    // then a legacy wide string.
    const KLVList l = KLVList::decode(hexBytes("01 00 00 00 01 03 00 00 AA BB CC "
                                               "02 00 00 00 05 03 00 00 01 02 03 "
                                               "03 00 00 00 07 04 00 00 41 00 42 00"))
                          .value();
    // Item 0 has the Int code but only 3 bytes, so the typed Int read fails on size and the Bytes
    // read fails on code.
    EXPECT_FALSE(l.getPosInt(0).hasValue());
    EXPECT_FALSE(l.getPosBytes(0).hasValue());
    // The raw get checks the type code only and returns the three value bytes; with an expected
    // size of 4 it fails.
    EXPECT_EQ(l.get(0, KLVItemType::Int).value(), hexBytes("AA BB CC"));
    EXPECT_FALSE(l.get(0, KLVItemType::Int, std::size_t{4}).hasValue());
    // The nested value 01 02 03 is too short for an item header, so the typed read refuses it
    // instead of returning a partial list.
    EXPECT_FALSE(l.getPosKLVList(1).hasValue());
    // A legacy wide string (code 7) reads as an empty text, and the ordinary string getter refuses
    // code 7.
    EXPECT_EQ(l.getPosLegacyWString(2).value(), "");
    EXPECT_FALSE(l.getPosString(2).hasValue());
    // Positions outside 0..2 give no value rather than throwing.
    EXPECT_FALSE(l.getPosInt(-1).hasValue());
    EXPECT_FALSE(l.getPosInt(3).hasValue());
}

TEST(KLVList, LengthFieldLimit)
{
    KLVList l;
    l.putBytes(1, CBytes(std::vector<unsigned char>(KLVList::kMaxValueSize, 0x5A)));
    const CBytes enc = l.encode();
    // kMaxValueSize fills the three length bytes completely, FF FF FF, and still round-trips.
    EXPECT_EQ(hexOf(enc.Slice(0, 8)), "01 00 00 00 00 FF FF FF");
    const Nullable<KLVList> back = KLVList::decode(enc);
    ASSERT_TRUE(back.hasValue());
    EXPECT_EQ(back.value().getBytes(1).value().size(), KLVList::kMaxValueSize);

    // One byte more would wrap the length to 0 and turn the value into
    // items: refused.
    l.putBytes(1, CBytes(std::vector<unsigned char>(KLVList::kMaxValueSize + 1, 0x5A)));
    // encode throws instead of writing a length that no longer fits the field.
    EXPECT_THROW(l.encode(), std::length_error);
}
