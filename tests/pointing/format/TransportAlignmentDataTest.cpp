/*
 * Checks the transport form of an alignment record. The record's fields become a nested
 * key-length-value list; toBytes wraps it in an outer list holding "mtvr" and a sealed "dtsp"
 * item, and toString is the Base64 text of those bytes. The local item helper writes the expected
 * bytes separately from the writer, and seal applies the same outer wrapping, so the golden
 * comparisons check both layers. The other tests cover the cipher, round trips, changed bytes, and
 * broken, non-finite or out-of-range input. They also cover reading an older layout without a
 * sample list and writing with different cipher keys.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PointingBytes.h"
#include "PointingTestSupport.h"
#include "SealedRecord.h"
#include "core/values/Base64.h"
#include "pointing/format/FourCC.h"
#include "pointing/format/TransportAlignmentData.h"
#include "pointing/format/TransportCipher.h"

using namespace Telk;
using namespace pointingtest;

namespace {

// The keys every copy of the application starts with.
const TransportCipherKeys kBuiltInKeys;

// The format written out from its description, independent of the writer:
// one item as hexadecimal text, the key's four letters reversed.
std::string item(const char (&key)[5], int type, const std::string& valueHex)
{
    char head[64];
    const std::size_t len = hexBytes(valueHex).size();
    // Example: item("cnt ", 1, "01 00 00 00") gives 20 74 6E 63 01 04 00 00 01 00 00 00, where the
    // length 4 is spread over three little-endian bytes.
    std::snprintf(head, sizeof head, "%02X %02X %02X %02X %02X %02X %02X %02X ", key[3], key[2], key[1], key[0], type,
                  unsigned(len & 0xFF), unsigned((len >> 8) & 0xFF), unsigned((len >> 16) & 0xFF));
    return head + valueHex + " ";
}

// kOne and kZero are the little-endian doubles 1.0 and 0.0 as the writer stores them.
const std::string kOne = "00 00 00 00 00 00 F0 3F ";
const std::string kZero = "00 00 00 00 00 00 00 00 ";

// A minimal record: identity matrices, an AZ mount and one sample named "A" that is also alignment
// index 0. smallRecordListHex spells out the same record's list.
TransportAlignmentData smallRecord()
{
    TransportAlignmentData tad;
    tad.identity.mcVersion = {0x03, 0x0A, 0x05};
    tad.identity.mountMode = MountMode_::AZ;
    tad.identity.kindCode = 7;
    tad.alignmentData.T = CMatrix::DiagMatrix(1.0);
    tad.alignmentData.Tinv = CMatrix::DiagMatrix(1.0);
    tad.alignmentData.alignMethod = 1;
    tad.location.latitudeRad = 1.0;
    tad.samples.samples = {{{1.0, 0.0}, {0.0, 1.0}, "A"}};
    tad.samples.alignIndexes = {0};
    return tad;
}

std::string identityMatrixHex() { return kOne + kZero + kZero + kZero + kOne + kZero + kZero + kZero + kOne; }

std::string smallRecordListHex()
{
    const std::string sample = kOne + kZero + kZero + kOne;
    // Unset error terms appear as zero doubles and quality as 0. "pars" holds the sample's
    // coordinates as four doubles, and "obn8" repeats the names as unkeyed strings followed by a
    // "cnt " count.
    const std::string alignment =
        item("mxhm", 0, identityMatrixHex()) + item("mxmh", 0, identityMatrixHex()) + item("cpid", 4, kZero)
        + item("cpch", 4, kZero) + item("cpnp", 4, kZero) + item("qual", 1, "00 00 00 00")
        + item("amtd", 1, "01 00 00 00") + item("pars", 0, sample)
        + item("obn8", 5, "FF FF FF FF 06 01 00 00 41 " + item("cnt ", 1, "01 00 00 00"))
        + item("aled", 1, "01 00 00 00");
    // smallRecord sets no temperature, so the location's default of 10.0 is what gets written.
    const std::string location = item("llon", 4, kZero) + item("llat", 4, kOne) + item("lalt", 4, kZero)
        + item("ltmp", 4, "00 00 00 00 00 00 24 40");  // 10.0
    // The samples list (type 5) holds the coordinates, the names as unkeyed strings and each
    // alignment index as four bytes.
    const std::string samples = item("pspo", 0, sample) + item("psnm", 5, "FF FF FF FF 06 01 00 00 41")
        + item("anix", 0, "00 00 00 00");
    // mdmv stores the three version bytes lowest first, so {0x03, 0x0A, 0x05} becomes 05 0A 03 00,
    // and mdmm writes AZ as 1.
    return item("mdmv", 1, "05 0A 03 00") + item("mdmm", 1, "01 00 00 00") + item("mdmi", 1, "07 00 00 00")
        + item("mdad", 0, alignment) + item("mdlc", 0, location) + item("mdss", 5, samples);
}

}  // namespace

TEST(TransportCipher, StandardRc4Vectors)
{
    struct Case { const char* key; const char* plain; const char* cipherHex; };
    const Case cases[] = {
        {"Key", "Plaintext", "BB F3 16 E8 D9 40 AF 0A D3"},
        {"Wiki", "pedia", "10 21 BF 04 20"},
        {"Secret", "Attack at dawn", "45 A0 1F 64 5F C3 5B 38 35 52 54 4B 9B F5"},
    };
    for (const Case& c : cases) {
        CBytes data(c.plain);
        TransportCipher::apply(data, CBytes(c.key));
        // The same keystream is XORed in each time, so a second apply with the same key restores
        // the plaintext.
        EXPECT_EQ(hexOf(data), c.cipherHex) << c.key;
        TransportCipher::apply(data, CBytes(c.key));
        EXPECT_EQ(data.StdString(), c.plain);
    }
}

TEST(TransportCipher, CheckValueFoldsDataWithTheKeystream)
{
    // checkValue folds data[p] XOR keystream[p] into check byte p mod 5. No data gives five zeros,
    // and data equal to the keystream folds to zero.
    EXPECT_EQ(TransportCipher::checkValue(CBytes(), "vormelka"), (std::array<unsigned char, 5>{0, 0, 0, 0, 0}));
    // The keystream itself folds to zero.
    CBytes stream(std::vector<unsigned char>(23, 0));
    TransportCipher::apply(stream, CBytes("vormelka"));
    EXPECT_EQ(TransportCipher::checkValue(stream, "vormelka"), (std::array<unsigned char, 5>{0, 0, 0, 0, 0}));
    // One changed byte changes the check byte of its place (p mod 5) only.
    CBytes changed = stream;
    changed[12] ^= 0x40;
    // Byte 12 changed by 0x40 lands in check byte 12 mod 5 = 2, leaving the other four at zero.
    EXPECT_EQ(TransportCipher::checkValue(changed, "vormelka"), (std::array<unsigned char, 5>{0, 0, 0x40, 0, 0}));
}

TEST(TransportAlignmentData, GoldenBytes)
{
    const CBytes b = hexBytes(smallRecordListHex());
    const CBytes bytes = smallRecord().toBytes(kBuiltInKeys);
    // The sealed golden list must equal the writer's bytes exactly, which checks field order, type
    // codes and encoding together.
    EXPECT_EQ(hexOf(bytes), hexOf(seal(b)));
    // The outer list: "mtvr" = 0, then "dtsp".
    EXPECT_EQ(hexOf(bytes.Slice(0, 20)), "72 76 74 6D 01 04 00 00 00 00 00 00 70 73 74 64 00 " + hexOf(bytes.Slice(17, 20)));
    // toString must be exactly the Base64 form of toBytes.
    EXPECT_EQ(smallRecord().toString(kBuiltInKeys), base64_encode(bytes.StdString(), false));
}

TEST(TransportAlignmentData, RoundTrip)
{
    TransportAlignmentData tad;
    tad.identity = {{0x12, 0x34, 0x56}, MountMode_::EQ, 3};
    CMatrix t = rotation(2, 0.3);
    t* rotation(0, -0.02);
    tad.alignmentData.T = t;
    tad.alignmentData.Tinv = t;
    tad.alignmentData.Tinv.Inverse();
    tad.alignmentData.ID = 1e-3;
    tad.alignmentData.CH = -2e-4;
    tad.alignmentData.NP = 5e-5;
    tad.alignmentData.quality = 42;
    tad.alignmentData.alignMethod = 3;
    tad.alignmentData.alignTime = 1700000000123LL;
    tad.location = at(-33.9, 151.2);
    tad.location.altitudeMeter = 58;
    tad.location.temperatureCelsius = 17.5;
    tad.location.mockLatitude = true;  // not carried
    for (int i = 0; i < 5; ++i)
        tad.samples.samples.push_back({{0.1 * i, -0.2 * i}, {0.3 * i, 0.4}, "Star " + std::to_string(i)});
    tad.samples.alignIndexes = {4, 1, 2};

    const Nullable<TransportAlignmentData> back =
        TransportAlignmentData::fromString(tad.toString(kBuiltInKeys), kBuiltInKeys);
    ASSERT_TRUE(back.hasValue());
    // The reader fills the alignment data's mountMode and location from the identity and location
    // items, and mockLatitude comes back false. The expected record is adjusted to match before
    // comparing.
    TransportAlignmentData want = tad;
    want.location.mockLatitude = false;
    want.alignmentData.mountMode = MountMode_::EQ;
    want.alignmentData.location = want.location;
    EXPECT_EQ(back.value(), want);

    // Without fit bookkeeping neither "amtd" nor "atum" is written.
    TransportAlignmentData plain = tad;
    plain.alignmentData.alignMethod.reset();
    plain.alignmentData.alignTime.reset();
    const TransportAlignmentData p =
        TransportAlignmentData::fromBytes(plain.toBytes(kBuiltInKeys), kBuiltInKeys).value();
    EXPECT_FALSE(p.alignmentData.alignMethod.hasValue());
    EXPECT_FALSE(p.alignmentData.alignTime.hasValue());
}

TEST(TransportAlignmentData, FormatVersionUpTo65535)
{
    const CBytes b = hexBytes(smallRecordListHex());
    // The version field accepts up to 65535; 65536 and negative values make the reader refuse the
    // record.
    EXPECT_TRUE(TransportAlignmentData::fromBytes(seal(b, 65535), kBuiltInKeys).hasValue());
    EXPECT_FALSE(TransportAlignmentData::fromBytes(seal(b, 65536), kBuiltInKeys).hasValue());
    EXPECT_FALSE(TransportAlignmentData::fromBytes(seal(b, -1), kBuiltInKeys).hasValue());
}

TEST(TransportAlignmentData, AnyChangedByteOfThePayloadReadsEmpty)
{
    const CBytes bytes = smallRecord().toBytes(kBuiltInKeys);
    ASSERT_TRUE(TransportAlignmentData::fromBytes(bytes, kBuiltInKeys).hasValue());
    // Three different flips at every payload byte must each make the reader return empty.
    const std::size_t dtspStart = 12 + 8;  // after "mtvr" and the "dtsp" header
    for (std::size_t p = dtspStart; p < bytes.size(); ++p) {
        for (unsigned char flip : {0x01, 0x80, 0xFF}) {
            CBytes changed = bytes;
            changed[p] ^= flip;
            EXPECT_FALSE(TransportAlignmentData::fromBytes(changed, kBuiltInKeys).hasValue()) << "byte " << p;
        }
    }
}

TEST(TransportAlignmentData, BrokenInputReadsEmpty)
{
    const std::string record = smallRecordListHex();
    struct Case { const char* what; CBytes bytes; };
    // "dtsp too short" has five bytes, too few for the sealed form. The matrix case gives mxhm 64
    // bytes (128 hex digits) where nine doubles, 72 bytes, are expected.
    const Case cases[] = {
        {"no bytes", CBytes()},
        {"record list not sealed", hexBytes(record)},
        {"dtsp too short", hexBytes(item("mtvr", 1, "00 00 00 00") + item("dtsp", 0, "01 02 03 04 05"))},
        {"record list without identity", seal(hexBytes(item("mdmm", 1, "01 00 00 00")))},
        {"matrix of 64 bytes",
         seal(hexBytes(item("mdmv", 1, "00 00 00 00") + item("mdmm", 1, "00 00 00 00") + item("mdmi", 1, "00 00 00 00")
                       + item("mdad", 0, item("mxhm", 0, std::string(128, '0')) + item("mxmh", 0, identityMatrixHex()))
                       + item("mdlc", 0, "")))},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(TransportAlignmentData::fromBytes(c.bytes, kBuiltInKeys).hasValue()) << c.what;
    // Empty text and text that is not Base64 read as empty rather than throwing.
    EXPECT_FALSE(TransportAlignmentData::fromString("", kBuiltInKeys).hasValue());
    EXPECT_FALSE(TransportAlignmentData::fromString("not*base64!", kBuiltInKeys).hasValue());
}

TEST(TransportAlignmentData, OlderLayoutWithoutSampleList)
{
    const std::string twoSamples = kOne + kZero + kZero + kOne + kZero + kOne + kOne + kZero;
    // Builds a sealed record in the older layout, with no "mdss" sample list, so samples come from
    // "pars" and names from the given item. withMethod adds "amtd" and withLtmp adds a
    // temperature.
    auto stream = [&](const std::string& names, bool withMethod, bool withLtmp) {
        std::string alignment = item("mxhm", 0, identityMatrixHex()) + item("mxmh", 0, identityMatrixHex())
            + item("pars", 0, twoSamples) + names + item("aled", 1, "01 00 00 00");
        if (withMethod)
            alignment += item("amtd", 1, "03 00 00 00");
        const std::string location = item("llat", 4, kOne) + (withLtmp ? item("ltmp", 4, kOne) : "");
        return seal(hexBytes(item("mdmv", 1, "01 00 00 00") + item("mdmm", 1, "00 00 00 00")
                             + item("mdmi", 1, "03 00 00 00") + item("mdad", 0, alignment)
                             + item("mdlc", 0, location)));
    };
    // The names are two unkeyed strings (type 6) followed by a "cnt " of 2.
    const std::string obn8 = item("obn8", 5,
                                  "FF FF FF FF 06 04 00 00 56 65 67 61 FF FF FF FF 06 03 00 00 41 6C 74 "
                                      + item("cnt ", 1, "02 00 00 00"));
    const TransportAlignmentData r =
        TransportAlignmentData::fromBytes(stream(obn8, false, false), kBuiltInKeys).value();
    ASSERT_EQ(r.samples.samples.size(), 2u);
    EXPECT_EQ(r.samples.samples[0].name, "Vega");
    EXPECT_EQ(r.samples.samples[1].name, "Alt");
    EXPECT_EQ(r.samples.samples[1].observed, (U_ASTRO_COORD{0.0, 1.0}));
    // Here, with no "anix" item, both samples become alignment indexes in order.
    EXPECT_EQ(r.samples.alignIndexes, (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(r.alignmentData.alignMethod.value(), 2);  // "aled" without "amtd"
    EXPECT_EQ(r.location.temperatureCelsius, 10.0);     // no "ltmp"
    EXPECT_EQ(r.location.latitudeRad, 1.0);
    // mdmm 0 reads as EQ.
    EXPECT_EQ(r.alignmentData.mountMode.value(), MountMode_::EQ);

    EXPECT_EQ(TransportAlignmentData::fromBytes(stream(obn8, true, true), kBuiltInKeys)
                  .value()
                  .alignmentData.alignMethod.value(),
              3);

    // The oldest names ("obns", wide texts) read as empty names; a count
    // beyond the items gives no names at all.
    const std::string obns = item("obns", 5, "FF FF FF FF 07 02 00 00 41 00 FF FF FF FF 07 00 00 00 "
                                                 + item("cnt ", 1, "02 00 00 00"));
    const TransportAlignmentData w = TransportAlignmentData::fromBytes(stream(obns, false, true), kBuiltInKeys).value();
    ASSERT_EQ(w.samples.samples.size(), 2u);
    EXPECT_EQ(w.samples.samples[0].name, "");
    // A count of 2 with only one name present.
    const std::string tooMany = item("obn8", 5, "FF FF FF FF 06 01 00 00 41 " + item("cnt ", 1, "02 00 00 00"));
    EXPECT_EQ(
        TransportAlignmentData::fromBytes(stream(tooMany, false, true), kBuiltInKeys).value().samples.samples[0].name,
        "");
}

TEST(TransportAlignmentData, NonFiniteOrBadIndexRefused)
{
    struct Case { const char* what; void (*spoil)(TransportAlignmentData&); };
    // Each case spoils one number of a valid record. The writer still produces text, but the
    // reader refuses it.
    const Case cases[] = {
        {"matrix", [](TransportAlignmentData& t) { t.alignmentData.T.m[3] = std::nan(""); }},
        {"inverse", [](TransportAlignmentData& t) { t.alignmentData.Tinv.m[0] = INFINITY; }},
        {"error term", [](TransportAlignmentData& t) { t.alignmentData.NP = -INFINITY; }},
        {"location", [](TransportAlignmentData& t) { t.location.longitudeRad = std::nan(""); }},
        {"sample", [](TransportAlignmentData& t) { t.samples.samples[0].axis.coord2 = std::nan(""); }},
    };
    for (const Case& c : cases) {
        TransportAlignmentData t = smallRecord();
        c.spoil(t);
        EXPECT_FALSE(TransportAlignmentData::fromString(t.toString(kBuiltInKeys), kBuiltInKeys).hasValue()) << c.what;
    }

    // An alignment index past the one sample.
    std::string record = smallRecordListHex();
    const std::string anix = item("anix", 0, "00 00 00 00");
    record.replace(record.find(anix), anix.size(), item("anix", 0, "01 00 00 00"));
    // The untouched record is read first, so the failure below comes from anix 1 alone, which
    // points past the only sample, index 0.
    EXPECT_TRUE(TransportAlignmentData::fromBytes(seal(hexBytes(smallRecordListHex())), kBuiltInKeys).hasValue());
    EXPECT_FALSE(TransportAlignmentData::fromBytes(seal(hexBytes(record)), kBuiltInKeys).hasValue());

    // A mount mode other than EQ (0) and AZ (1).
    const std::string mode = item("mdmm", 1, "01 00 00 00");
    // FF FF FF FF is -1 in the four-byte int.
    for (const char* bad : {"02 00 00 00", "05 00 00 00", "FF FF FF FF"}) {
        std::string spoiled = smallRecordListHex();
        spoiled.replace(spoiled.find(mode), mode.size(), item("mdmm", 1, bad));
        EXPECT_FALSE(TransportAlignmentData::fromBytes(seal(hexBytes(spoiled)), kBuiltInKeys).hasValue()) << bad;
    }
}

TEST(TransportAlignmentData, KeysFromSettingsChangeTheBytes)
{
    // Other keys change the text and make it unreadable with the built-in keys. Reading with the
    // same keys gives the same record as the built-in round trip.
    TransportCipherKeys other;
    other.checkKey = "another";
    other.keyPrefix = "zz";
    const std::string text = smallRecord().toString(other);
    EXPECT_NE(text, smallRecord().toString(kBuiltInKeys));
    EXPECT_FALSE(TransportAlignmentData::fromString(text, kBuiltInKeys).hasValue());
    EXPECT_EQ(TransportAlignmentData::fromString(text, other).value(),
              TransportAlignmentData::fromString(smallRecord().toString(kBuiltInKeys), kBuiltInKeys).value());
}
