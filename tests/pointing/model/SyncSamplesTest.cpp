/*
 * Checks SyncSamples, a list of samples (two positions and a name each) plus the indexes of those
 * used for alignment. It covers how the indexes pick the align list, the exact KLV bytes of one
 * sample, a round trip through encode and decode, and how fromKlv handles missing items, bad
 * indexes and malformed positions or names.
 */
#include <gtest/gtest.h>

#include "PointingBytes.h"
#include "pointing/format/FourCC.h"
#include "pointing/model/SyncSamples.h"

using namespace Telk;
using namespace pointingtest;

namespace {

SyncSamples threeSamples()
{
    SyncSamples ss;
    // The third sample has an empty name, and alignIndexes lists sample 2 before sample 0.
    ss.samples = {{{0.1, 0.2}, {0.3, 0.4}, "Vega"}, {{-1.0, 0.5}, {-1.1, 0.6}, "Deneb"}, {{2.0, -0.3}, {2.1, -0.2}, ""}};
    ss.alignIndexes = {2, 0};
    return ss;
}

}  // namespace

TEST(SyncSamples, AlignListAndIndexes)
{
    const SyncSamples ss = threeSamples();
    EXPECT_TRUE(ss.isAlignIndex(0));
    EXPECT_FALSE(ss.isAlignIndex(1));
    // alignList follows the order of alignIndexes, not sample order: entry 0 is sample 2 (empty
    // name) and entry 1 is sample 0.
    const std::vector<AlignSamplePair> list = ss.alignList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "");
    EXPECT_EQ(list[1].name, "Vega");
}

TEST(SyncSamples, KlvBytesAndRoundTrip)
{
    SyncSamples one;
    one.samples = {{{1.0, 0.0}, {0.0, -2.0}, "A"}};
    one.alignIndexes = {0};
    EXPECT_EQ(hexOf(one.toKlv().encode()),
              "6F 70 73 70 00 20 00 00 "  // "pspo", 32 bytes
              "00 00 00 00 00 00 F0 3F 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 C0 "
              "6D 6E 73 70 05 09 00 00 FF FF FF FF 06 01 00 00 41 "  // "psnm": one unkeyed "A"
              "78 69 6E 61 00 04 00 00 00 00 00 00");                // "anix": index 0

    const SyncSamples ss = threeSamples();
    const Nullable<SyncSamples> back = SyncSamples::fromKlv(KLVList::decode(ss.toKlv().encode()).value());
    ASSERT_TRUE(back.hasValue());
    EXPECT_EQ(back.value(), ss);
}

TEST(SyncSamples, FromKlvEdgeCases)
{
    const KLVList full = threeSamples().toKlv();
    // drop is the key left out of the rebuilt list; 0 matches none of pspo, psnm or anix, so
    // nothing is dropped. anix replaces the index bytes, and indexes is the count expected when
    // ok.
    struct Case { const char* what; int drop; CBytes anix; bool ok; std::size_t indexes; };
    // Index 5 is past three samples and FF FF FF FF reads as -1, so both are refused. A 3-byte
    // anix holds no whole 4-byte index, so, like an empty one, it still gives samples with no
    // indexes.
    const Case cases[] = {
        {"complete", 0, CBytes("\x02\0\0\0", 4), true, 1},
        {"no pspo", fourCC("pspo"), {}, false, 0},
        {"no psnm", fourCC("psnm"), {}, false, 0},
        {"no anix", fourCC("anix"), {}, false, 0},
        {"index past the samples", 0, CBytes("\x05\0\0\0", 4), false, 0},
        {"negative index", 0, CBytes("\xFF\xFF\xFF\xFF", 4), false, 0},
        {"anix not whole indexes", 0, CBytes("\x01\0\0", 3), true, 0},
        {"anix empty", 0, CBytes(), true, 0},
    };
    for (const Case& c : cases) {
        KLVList l;
        for (const KLVList::Item& it : full.items()) {
            // Each kept item keeps its key and type; only the anix value is swapped for the case's
            // bytes.
            if (it.key != c.drop)
                l.put(it.key, static_cast<KLVItemType>(it.type), it.key == fourCC("anix") ? c.anix : it.value);
        }
        const Nullable<SyncSamples> r = SyncSamples::fromKlv(l);
        ASSERT_EQ(r.hasValue(), c.ok) << c.what;
        if (r) {
            EXPECT_EQ(r.value().alignIndexes.size(), c.indexes) << c.what;
        }
    }

    // Positions that are not whole samples give no samples; names stop at
    // the first item that is not a text.
    KLVList names;
    names.putString(-1, "first");
    // This int ends the names, so samples 1 and 2 get empty names even though the third item is
    // text.
    names.putInt(-1, 3);
    names.putString(-1, "third");
    KLVList l;
    // 96 zero bytes are three whole 32-byte samples.
    l.putBytes(fourCC("pspo"), CBytes(std::vector<unsigned char>(96, 0)));
    l.putKLVList(fourCC("psnm"), names);
    l.putBytes(fourCC("anix"), CBytes());
    const SyncSamples r = SyncSamples::fromKlv(l).value();
    ASSERT_EQ(r.samples.size(), 3u);
    EXPECT_EQ(r.samples[0].name, "first");
    EXPECT_EQ(r.samples[2].name, "");
    // 40 bytes are one sample and 8 more, not a whole number of samples, so none are read.
    l.putBytes(fourCC("pspo"), CBytes(std::vector<unsigned char>(40, 0)));
    EXPECT_TRUE(SyncSamples::fromKlv(l).value().samples.empty());
}
