/*
 * Checks ConnectionSettings over an in-memory key-value store that counts its writes: the defaults
 * of a fresh store, the keys and integer forms each setting is stored under, how out-of-range
 * values are clamped or refused, and that only real changes are written and announced through
 * valueChanged. Each test gets its own store and settings object from the fixture. Settings are
 * reached both through their accessors and through Qt property names, and both paths must land on
 * the same stored value.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <limits>

#include "common/HoldsEveryInt.h"

#include "link/connect/ConnectionSettings.h"
#include "link/fakes/LinkTestUtil.h"
#include "link/ble/BLEAvailability.h"

using namespace Telk;
using namespace Telk::Test;

namespace {

struct Settings : ::testing::Test {
    std::shared_ptr<MemoryKVStore> store = std::make_shared<MemoryKVStore>();
    std::shared_ptr<ConnectionSettings> s;
    void SetUp() override
    {
        // Bluetooth LE support is recorded as absent before construction, so type() and
        // bleSupported() judge it unavailable; a test that records it as present sets it back to
        // false before it ends.
        recordITelkBLEImpl(false);
        s = std::make_shared<ConnectionSettings>(store);
    }
};

}  // namespace

TEST_F(Settings, FreshStoreGivesTheDefaults)
{
    EXPECT_EQ(s->type(), ConnectionType_::UDP);
    EXPECT_TRUE(s->searchIP());
    EXPECT_EQ(s->fixedIP(), "192.168.4.1");
    EXPECT_EQ(s->readTimeoutMs_other(), 200);
    EXPECT_EQ(s->maxRetryCount(), 2);
    EXPECT_EQ(s->readTimeoutMs_BLE(), 1000);
    EXPECT_EQ(s->discoveryTimeoutMs_BLE(), 500);
    EXPECT_EQ(s->maxUpgradeBaud(), 115200u);
    EXPECT_EQ(s->serialPortName(), "");
    EXPECT_EQ(s->dualModeChoice(), DualModeChoice_::PromptMode);
    EXPECT_FALSE(s->connectAtLaunch());
    EXPECT_TRUE(s->serialPortSupported());
    EXPECT_TRUE(s->serialPortNeedsPortName());
    EXPECT_FALSE(s->bleSupported());
    // Reading the defaults never writes them back, so a store that was never set stays empty.
    EXPECT_EQ(store->writeCount(), 0);
}

// The read time-out lives under "cxn.resends" and the retry count under
// "cxn.timeoutms": settings files written so far rely on it.
TEST_F(Settings, KeysAndStoredForms)
{
    s->setReadTimeoutMs_other(350);
    s->setMaxRetryCount(4);
    s->setType(ConnectionType_::Serial);
    s->setFixedIP("10.0.0.7");
    s->setDualModeChoice(DualModeChoice_::UseAZ);
    s->setMaxUpgradeBaud(921600);
    // The enums are stored as their integer values: Serial as 2 and UseAZ as 2.
    EXPECT_EQ(store->loadInt("cxn.resends", 0), 350);
    EXPECT_EQ(store->loadInt("cxn.timeoutms", 0), 4);
    EXPECT_EQ(store->loadInt("cxn.commtype", -1), 2);
    EXPECT_EQ(store->loadString("cxn.ip", ""), "10.0.0.7");
    EXPECT_EQ(store->loadInt("connect_multi_mountmode", -1), 2);
    EXPECT_EQ(store->loadInt("cxn.max_upgrade_baud", 0), 921600);

    // A second object over the same store reads the values back, showing they are kept in the
    // store and not only in s.
    ConnectionSettings again(store);
    EXPECT_EQ(again.readTimeoutMs_other(), 350);
    EXPECT_EQ(again.maxRetryCount(), 4);
    EXPECT_EQ(again.type(), ConnectionType_::Serial);
}

TEST_F(Settings, WritesOnlyChanges)
{
    QSignalSpy changed(s.get(), &IConnectionSettings::valueChanged);
    // Each setter compares with the current value (here the defaults) and skips both the store
    // write and the signal when they are equal; the one real change, 2 to 3, gives exactly one
    // write and one signal.
    s->setMaxRetryCount(2);
    s->setFixedIP("192.168.4.1");
    s->setSearchIP(true);
    EXPECT_EQ(store->writeCount(), 0);
    EXPECT_EQ(changed.count(), 0);
    s->setMaxRetryCount(3);
    EXPECT_EQ(store->writeCount(), 1);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(Settings, StoredValuesAreReadSafely)
{
    // The store is filled directly, past the setters' checks, to see what the constructor makes of
    // out-of-range values.
    store->saveInt("cxn.commtype", ConnectionType_::BLE);
    store->saveInt("cxn.resends", -300);
    store->saveInt("cxn.timeoutms", -3);
    store->saveInt("cxn.timeoutms_ble", 0);
    ConnectionSettings fresh(store);
    EXPECT_EQ(fresh.type(), ConnectionType_::UDP);  // no Bluetooth LE in this build
    EXPECT_EQ(store->loadInt("cxn.commtype", -1), 3);  // the choice itself is kept
    // Negative stored numbers are read as their magnitude (-300 gives 300, -3 gives 3), while a
    // stored 0 for the BLE time-out rises to kMinReadTimeoutMs.
    EXPECT_EQ(fresh.readTimeoutMs_other(), 300);
    EXPECT_EQ(fresh.maxRetryCount(), 3);
    EXPECT_EQ(fresh.readTimeoutMs_BLE(), ConnectionSettings::kMinReadTimeoutMs);

    // type() judges BLE availability on each call, not at construction: once support is recorded
    // as present, the kept value 3 reads as BLE without rebuilding fresh.
    recordITelkBLEImpl(true);
    EXPECT_EQ(fresh.type(), ConnectionType_::BLE);
    recordITelkBLEImpl(false);
}

TEST_F(Settings, StoredNumbersThatNameNoChoiceReadAsTheDefault)
{
    struct Case { int stored; ConnectionType_::E type; DualModeChoice_::E dual; };
    // Stored -1, 4 and 77 name no connection type and no dual-mode choice, so they fall back to
    // UDP and PromptMode; 2 reads as Serial only when a serial implementation exists.
    const Case cases[] = {
        {-1, ConnectionType_::UDP, DualModeChoice_::PromptMode},
        {4, ConnectionType_::UDP, DualModeChoice_::PromptMode},
        {77, ConnectionType_::UDP, DualModeChoice_::PromptMode},
        {1, ConnectionType_::Emulator, DualModeChoice_::UseEQ},
        {2, hasISerialPortImpl() ? ConnectionType_::Serial : ConnectionType_::UDP, DualModeChoice_::UseAZ},
    };
    for (const Case& c : cases) {
        store->saveInt("cxn.commtype", c.stored);
        store->saveInt("connect_multi_mountmode", c.stored);
        ConnectionSettings fresh(store);
        EXPECT_EQ(fresh.type(), c.type) << c.stored;
        EXPECT_EQ(fresh.dualModeChoice(), c.dual) << c.stored;
    }
}

// The connection page writes whatever number it holds: one that names no
// choice is turned away with a log line, and the choice made before stays,
// neither stored over nor announced.
TEST_F(Settings, ANumberThatIsNoChoiceIsTurnedAway)
{
    // Both enum types must pass HoldsEveryInt for the extreme int values below, INT_MIN and
    // INT_MAX included, to be fair inputs to the property setters.
    static_assert(HoldsEveryInt<ConnectionType_::E>::value && HoldsEveryInt<DualModeChoice_::E>::value);
    struct Case {
        const char* property;
        const char* key;
        int choice;
        int noChoice;
    };
    const Case cases[] = {
        {"type", "cxn.commtype", ConnectionType_::Emulator, -1},
        {"type", "cxn.commtype", ConnectionType_::Emulator, 4},
        {"type", "cxn.commtype", ConnectionType_::Emulator, std::numeric_limits<int>::max()},
        {"dualModeChoice", "connect_multi_mountmode", DualModeChoice_::UseAZ, -1},
        {"dualModeChoice", "connect_multi_mountmode", DualModeChoice_::UseAZ, 3},
        {"dualModeChoice", "connect_multi_mountmode", DualModeChoice_::UseAZ, std::numeric_limits<int>::min()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.property) + " " + std::to_string(c.noChoice));
        // A valid choice is set first, so the refusal can be checked against a known earlier value
        // in the object, in the store and in the signal count.
        ASSERT_TRUE(s->setProperty(c.property, c.choice));
        ASSERT_EQ(s->property(c.property).toInt(), c.choice);
        // The spy and the log capture start after the valid set, so they count only the refused
        // set.
        QSignalSpy changed(s.get(), &IConnectionSettings::valueChanged);
        LogCapture log;
        s->setProperty(c.property, c.noChoice);
        EXPECT_EQ(s->property(c.property).toInt(), c.choice);
        EXPECT_EQ(store->loadInt(c.key, -1), c.choice);
        EXPECT_EQ(changed.count(), 0);
        // The refusal log names the rejected number, for example "-1 refused".
        EXPECT_TRUE(log.contains(std::to_string(c.noChoice) + " refused"));
    }
}

// A zero time-out must not make a link wait forever; a huge retry count
// must not resend without end.
TEST_F(Settings, TimeoutsAndRetriesStayInRange)
{
    struct Case { unsigned set; int timeout; int retries; };
    // Each input goes to both time-outs and to the retry count: 0 and 5 rise to kMinReadTimeoutMs,
    // 250 stays as a time-out but caps the retries at kMaxRetryCount, and 4000000000 caps both.
    const Case cases[] = {
        {0, ConnectionSettings::kMinReadTimeoutMs, 0},
        {5, ConnectionSettings::kMinReadTimeoutMs, 5},
        {250, 250, ConnectionSettings::kMaxRetryCount},
        {4000000000u, ConnectionSettings::kMaxReadTimeoutMs, ConnectionSettings::kMaxRetryCount},
    };
    for (const auto& c : cases) {
        s->setReadTimeoutMs_other(c.set);
        s->setReadTimeoutMs_BLE(c.set);
        s->setMaxRetryCount(c.set);
        EXPECT_EQ(s->readTimeoutMs_other(), c.timeout) << c.set;
        EXPECT_EQ(s->readTimeoutMs_BLE(), c.timeout) << c.set;
        EXPECT_EQ(s->maxRetryCount(), c.retries) << c.set;
    }
    // A 0 written straight to the store is clamped on load too, not only by the setter.
    store->saveInt("cxn.resends", 0);
    EXPECT_EQ(ConnectionSettings(store).readTimeoutMs_other(), ConnectionSettings::kMinReadTimeoutMs);
}

TEST_F(Settings, ReadTimeoutFollowsTheLinkType)
{
    s->setReadTimeoutMs_other(150);
    s->setReadTimeoutMs_BLE(900);
    // With a non-BLE type, both the per-type read time-out and the send wait are the other-link
    // value, 150.
    EXPECT_EQ(s->readTimeoutMsForType(), 150);
    EXPECT_EQ(s->sendWaitMsForType(), 150);
    recordITelkBLEImpl(true);
    s->setType(ConnectionType_::BLE);
    EXPECT_EQ(s->readTimeoutMsForType(), 900);
    // A send over Bluetooth LE waits the transport's notification wait:
    // the time-out and its 500 ms margin.
    EXPECT_EQ(s->sendWaitMsForType(), 1400);
    recordITelkBLEImpl(false);
}

TEST_F(Settings, WorksWithoutAStore)
{
    // With a null store the values live only in the object: the defaults come back, and a change
    // is still announced.
    ConnectionSettings none(nullptr);
    QSignalSpy changed(&none, &IConnectionSettings::valueChanged);
    EXPECT_EQ(none.maxRetryCount(), 2);
    none.setMaxRetryCount(5);
    EXPECT_EQ(none.maxRetryCount(), 5);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(Settings, DetectSerialPortsAlwaysNotifies)
{
    // Unlike the setters, detectSerialPorts emits foundSerialPortsChanged on every call, even when
    // the list is unchanged and empty.
    QSignalSpy found(s.get(), &IConnectionSettings::foundSerialPortsChanged);
    s->detectSerialPorts();
    s->detectSerialPorts();
    EXPECT_EQ(found.count(), 2);
    EXPECT_TRUE(s->foundSerialPorts().empty());
}

TEST_F(Settings, QmlPropertiesReachTheSameValues)
{
    s->setProperty("fixedIP", QStringLiteral("10.1.2.3"));
    EXPECT_EQ(s->fixedIP(), "10.1.2.3");
    // The type property takes the enum wrapped with QVariant::fromValue.
    s->setProperty("type", QVariant::fromValue(ConnectionType_::Emulator));
    EXPECT_EQ(s->type(), ConnectionType_::Emulator);
    s->setProperty("readTimeoutMs_other", 321);
    EXPECT_EQ(s->property("readTimeoutMs_other").toInt(), 321);
    // The property path writes the same cxn.resends key as the setter.
    EXPECT_EQ(store->loadInt("cxn.resends", 0), 321);
}
