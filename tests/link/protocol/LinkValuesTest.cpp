/*
 * Two value checks: MountAxisTimeContainer hands a reader on another thread each stored position
 * and time as one pair, and EmulatorSettings keeps the go-to speed in its key-value store,
 * signalling only when it changes.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <atomic>
#include <thread>

#include "link/emulator/EmulatorSettings.h"
#include "link/fakes/LinkTestUtil.h"
#include "link/device/MountAxisTimeContainer.h"

using namespace Telk;
using namespace Telk::Test;

// A reader on another thread never sees the position of one reading with
// the time of another.
TEST(MountAxisTimeContainer, PairsAreNeverTorn)
{
    MountAxisTimeContainer c;
    std::atomic<bool> stop{false};
    std::atomic<int> torn{0};
    // Every stored pair has position = time * 0.5, so any pair the reader sees that breaks this
    // mixes two stores.
    std::thread reader([&] {
        while (!stop) {
            const AxisPositionTime v = c.load(AXIS2);
            if (v.position != static_cast<double>(v.timeMs) * 0.5)
                ++torn;
        }
    });
    for (std::int64_t t = 0; t < 200000; ++t)
        c.store(AXIS2, {static_cast<double>(t) * 0.5, t});
    stop = true;
    reader.join();
    EXPECT_EQ(torn.load(), 0);
    // The last store, at t = 199999, is what remains, and AXIS1, never stored, reads as the
    // default pair.
    EXPECT_EQ(c.load(AXIS2), (AxisPositionTime{199999 * 0.5, 199999}));
    EXPECT_EQ(c.load(AXIS1), AxisPositionTime{});
}

TEST(EmulatorSettings, GoToSpeedIsPersisted)
{
    auto store = std::make_shared<MemoryKVStore>();
    EmulatorSettings s(store);
    QSignalSpy changed(&s, &EmulatorSettings::valueChanged);
    EXPECT_DOUBLE_EQ(s.slewToSpeedDps(), 10.0);
    // Setting the value it already holds (the default 10.0) emits no valueChanged.
    s.setSlewToSpeedDps(10.0);
    EXPECT_EQ(changed.count(), 0);
    s.setSlewToSpeedDps(4.5);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_DOUBLE_EQ(store->loadDouble("test.emulator_slewto_dps", 0), 4.5);
    // A fresh instance on the same store reads 4.5 back, and one with no store falls back to 10.0.
    EXPECT_DOUBLE_EQ(EmulatorSettings(store).slewToSpeedDps(), 4.5);
    EXPECT_DOUBLE_EQ(EmulatorSettings(nullptr).slewToSpeedDps(), 10.0);
}
