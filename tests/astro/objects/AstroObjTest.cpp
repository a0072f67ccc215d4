/*
 * Checks AstroObj, which holds coordinates, magnitude, name, kind and a map of optional values
 * keyed by AstroObjKey. It also checks the label table for those keys and the loaded listener list
 * of ICatalogListRaw. Labelled values are shown as "Label: value" and listed in key order.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "astro/objects/AstroObj.h"
#include "astro/objects/ICatalogListRaw.h"

using namespace Telk;

namespace {

TEST(AstroObj, DefaultsAndValues)
{
    AstroObj o;
    EXPECT_EQ(o.rdjNow, (U_ASTRO_COORD {0, 0}));
    EXPECT_EQ(o.rdj2000, (U_ASTRO_COORD {0, 0}));
    EXPECT_EQ(o.vmag, 0.0f);
    EXPECT_EQ(o.name, "");
    EXPECT_EQ(o.kind, 0);
    EXPECT_TRUE(o.values.empty());
    EXPECT_TRUE(o.kvList().isEmpty());

    // Absent keys give empty texts, never a label with an empty value.
    EXPECT_EQ(o.valueLoc(AstroObjKey::Distance), "");
    EXPECT_EQ(o.keyValueLoc(AstroObjKey::Distance), "");

    // A second set for the same key replaces the value; both the C string and the std::string
    // overloads are accepted.
    o.setValueLoc(AstroObjKey::Separation, "3.0");
    o.setValueLoc(AstroObjKey::Separation, std::string("12.5"));
    EXPECT_EQ(o.values.size(), 1u);
    EXPECT_EQ(o.valueLoc(AstroObjKey::Separation), "12.5");
    EXPECT_EQ(o.keyValueLoc(AstroObjKey::Separation), "Separation (arcsec): 12.5");
}

TEST(AstroObj, KeyValueListInKeyOrder)
{
    AstroObj o;
    o.name = "M 31 Andromeda \xe2\x80\x93 galaxy";
    // Keys are set out of order, but kvList returns pairs sorted by key number, so Type (0) comes
    // before Constellation (2) and Eccentricity (15).
    o.setValueLoc(AstroObjKey::Constellation, "And");
    o.setValueLoc(AstroObjKey::Eccentricity, "0.500000");
    o.setValueLoc(AstroObjKey::Type, "Galaxy");
    const QVariantList kv = o.kvList();
    ASSERT_EQ(kv.size(), 3);
    EXPECT_EQ(kv[0].toStringList(), (QStringList {"Type", "Galaxy"}));
    EXPECT_EQ(kv[1].toStringList(), (QStringList {"Constellation", "And"}));
    EXPECT_EQ(kv[2].toStringList(), (QStringList {"Eccentricity", "0.500000"}));
    // The non-ASCII bytes in the name must survive the conversion to QString as UTF-8.
    EXPECT_EQ(o.name_q(), QString::fromUtf8("M 31 Andromeda \xe2\x80\x93 galaxy"));
}

TEST(AstroObj, LabelsOfAllKeys)
{
    const char* expected[] = {"Type", "Other Name", "Constellation", "Bayer Designation", "Separation (arcsec)",
                              "Position (deg)", "Maximum Magnitude", "Minimum Magnitude", "Period (days)",
                              "Messier Number", "Caldwell Number", "NGC Number", "IC Number", "Distance (AU)",
                              "Perihelion Distance (AU)", "Eccentricity"};
    // The expected array follows the enum order with one label per key; key 16 is past the end and
    // yields a null pointer.
    for (int k = 0; k < kAstroObjKeyCount; ++k)
        EXPECT_STREQ(AstroObjKeyLabel(static_cast<AstroObjKey>(k)), expected[k]) << k;
    EXPECT_EQ(AstroObjKeyLabel(static_cast<AstroObjKey>(16)), nullptr);
    EXPECT_EQ(static_cast<int>(AstroObjKey::Distance), 13);
    EXPECT_EQ(static_cast<int>(AstroObjKey::Eccentricity), 15);
}

class TwoObjects : public ICatalogListRaw {
public:
    // loadAsync runs the loaded listeners at once, so the test checks them without waiting.
    void loadAsync() override { loaded(); }
    std::vector<AstroObj> all() override { return {AstroObj {}, AstroObj {}}; }
    bool useDsoVmagLimit() override { return true; }
};

TEST(CatalogListRaw, LoadedListenersRunOnLoad)
{
    TwoObjects list;
    int calls = 0;
    size_t seen = 0;
    // The listener reads all() from inside the loaded callback and sees both objects.
    list.loaded.append([&] {
        ++calls;
        seen = list.all().size();
    });
    list.loadAsync();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, 2u);
}

}  // namespace
