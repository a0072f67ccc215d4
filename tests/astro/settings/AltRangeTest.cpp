/*
 * Checks AltRange, which keeps the maximum and minimum altitude limits, in radians, in a key-value
 * store under altitude.max and altitude.min. A write that is outside its limit's range, or not a
 * number, is dropped completely: no store write, no valueChanged callback and no valueChanged_q
 * signal. An accepted write does all three, once each. Values read from the store must pass the
 * same ranges or fall back to the defaults, and each limit is checked without regard to the other.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <cmath>
#include <limits>

#include "astro/AstroTestSupport.h"
#include "astro/settings/AltRange.h"

using namespace Telk;
using astrotest::kDeg;

namespace {

// One write to a limit, given in degrees and converted to radians before it is set.
struct LimitWrite {
    const char* what;
    bool max;        // which limit is written
    double degrees;  // the written value
    bool accepted;
};

TEST(AltRange, FreshStoreGivesSeventyFiveAndZero)
{
    auto store = std::make_shared<MemoryKVStore>();
    AltRange range(store);
    // 1.3089969389957472 rad is 75° (75 × π/180); the defaults are not written to the store.
    EXPECT_DOUBLE_EQ(range.maxAlt(), 1.3089969389957472);
    EXPECT_DOUBLE_EQ(range.minAlt(), 0.0);
    EXPECT_EQ(store->writeCount(), 0);
}

TEST(AltRange, WritesOutsideTheirRangeAreIgnored)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The accepted ranges run from 60° to 90° for the maximum and from -10° to 30° for the
    // minimum, both ends included; NaN is refused.
    const LimitWrite cases[] = {
        {"max 95 too high", true, 95, false},   {"max 59 too low", true, 59, false},
        {"max 60 lowest", true, 60, true},      {"max 90 highest", true, 90, true},
        {"max NaN", true, nan, false},          {"min 40 too high", false, 40, false},
        {"min -11 too low", false, -11, false}, {"min -10 lowest", false, -10, true},
        {"min 30 highest", false, 30, true},    {"min NaN", false, nan, false},
    };
    for (const LimitWrite& c : cases) {
        SCOPED_TRACE(c.what);
        auto store = std::make_shared<MemoryKVStore>();
        AltRange range(store);
        int calls = 0;
        range.valueChanged.append([&] { ++calls; });
        QSignalSpy spy(&range, &AltRange::valueChanged_q);
        // before is the default of a fresh store: 75° for the maximum and 0 for the minimum.
        const double before = c.max ? range.maxAlt() : range.minAlt();
        const double rad = c.degrees * M_PI / 180.0;
        c.max ? range.setMaxAlt(rad) : range.setMinAlt(rad);
        const double after = c.max ? range.maxAlt() : range.minAlt();
        const char* key = c.max ? "altitude.max" : "altitude.min";
        if (c.accepted) {
            EXPECT_DOUBLE_EQ(after, rad);
            EXPECT_DOUBLE_EQ(store->loadDouble(key, -1), rad);
            EXPECT_EQ(calls, 1);
            EXPECT_EQ(spy.count(), 1);
        } else {
            EXPECT_DOUBLE_EQ(after, before);
            // A refused write leaves the key absent; the old value is not written either.
            EXPECT_FALSE(store->exists(key));
            EXPECT_EQ(calls, 0);
            EXPECT_EQ(spy.count(), 0);
        }
    }
}

TEST(AltRange, StoredLimitsOutsideTheirRangeReadAsTheDefault)
{
    // An edited settings file: what a write would refuse is not read either.
    struct Case { const char* what; const char* key; double stored; double want; };
    const Case cases[] = {
        {"max 95", "altitude.max", 95 * kDeg, 75 * kDeg},     {"max 1e300", "altitude.max", 1e300, 75 * kDeg},
        {"max 59", "altitude.max", 59 * kDeg, 75 * kDeg},     {"max 80 kept", "altitude.max", 80 * kDeg, 80 * kDeg},
        {"min -20", "altitude.min", -20 * kDeg, 0.0},         {"min 40", "altitude.min", 40 * kDeg, 0.0},
        {"min -10 kept", "altitude.min", -10 * kDeg, -10 * kDeg},
    };
    for (const Case& c : cases) {
        auto store = std::make_shared<MemoryKVStore>();
        store->saveDouble(c.key, c.stored);
        AltRange range(store);
        // The key decides which limit is read back.
        const double got = std::string(c.key) == "altitude.max" ? range.maxAlt() : range.minAlt();
        EXPECT_NEAR(got, c.want, 1e-12) << c.what;
    }
}

TEST(AltRange, EqualWriteIsSilentAndLimitsAreIndependent)
{
    auto store = std::make_shared<MemoryKVStore>();
    store->saveDouble("altitude.min", 20 * kDeg);
    AltRange range(store);
    // Writes are counted after the seed, so only a write by the setter itself would raise the
    // count.
    const int writes = store->writeCount();
    QSignalSpy spy(&range, &AltRange::valueChanged_q);
    range.setMinAlt(20 * kDeg);
    EXPECT_EQ(store->writeCount(), writes);
    EXPECT_EQ(spy.count(), 0);

    // A minimum above the maximum is not the range's business.
    range.setMaxAlt(60 * kDeg);
    range.setMinAlt(30 * kDeg);
    EXPECT_DOUBLE_EQ(range.minAlt(), 30 * kDeg);
    EXPECT_DOUBLE_EQ(range.maxAlt(), 60 * kDeg);
    // The max change from 75° to 60° and the min change from 20° to 30° each announce once, giving
    // 2.
    EXPECT_EQ(spy.count(), 2);
}

}  // namespace
