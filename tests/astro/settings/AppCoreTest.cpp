#include <gtest/gtest.h>

#include "astro/settings/AppCore.h"
#include "common/MemoryKVStore.h"

using namespace Telk;

// The guiding speeds are kept per axis as a small integer; a damaged or
// foreign value must never reach the mount as an unknown speed.
TEST(AppCoreGuidingRates, StoredValuesReadWithinTheSpeedTable)
{
    struct Case {
        const char* what;
        bool stored;
        int value;
        int reads;
    };
    const Case cases[] = {
        {"nothing stored: half the sidereal rate", false, 0, 2},
        {"lowest", true, 0, 0},
        {"sidereal", true, 4, 4},
        {"past the table", true, 7, 0},
        {"negative", true, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto store = std::make_shared<MemoryKVStore>();
        if (c.stored) {
            store->saveInt("ag.rate1", c.value);
            store->saveInt("ag.rate2", c.value);
        }
        AppCore core(store, nullptr);
        EXPECT_EQ(core.autoguiderRate1(), c.reads);
        EXPECT_EQ(core.autoguiderRate2(), c.reads);
    }
}

TEST(AppCoreGuidingRates, ANewRateIsStoredAndAnnouncedOnce)
{
    auto store = std::make_shared<MemoryKVStore>();
    AppCore core(store, nullptr);
    int calls = 0;
    core.valueChanged.append([&] { ++calls; });

    core.setAutoguiderRate1(2);  // the default: nothing to write
    EXPECT_EQ(calls, 0);
    core.setAutoguiderRate1(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(store->loadInt("ag.rate1", -1), 3);
    EXPECT_FALSE(store->exists("ag.rate2"));

    // A value the speed table does not know is not stored.
    core.setAutoguiderRate2(5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(core.autoguiderRate2(), 2);
    EXPECT_FALSE(store->exists("ag.rate2"));
}
