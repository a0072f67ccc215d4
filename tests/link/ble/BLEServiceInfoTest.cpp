// The service object: detail discovery with subscription, notification
// queue and reads, writes.
#include "link/fakes/BLETestUtil.h"
#include "link/fakes/FakeBLEService.h"
#include "link/ble/BLEServiceInfo.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace Telk;
using namespace Telk::Fake;
using Telk::Test::drainEvents;
using Telk::Test::waitUntil;
using P = QLowEnergyCharacteristic;

namespace {

// Builds a service with five characteristics in a fixed order, each a different subscription case:
// write-only, notify with 0x2901 and 0x2902 descriptors, indicate-only with 0x2902, notify with no
// 0x2902, and read+notify with 0x2902 and a known value "cached". The expected uuid list and the
// three expected descriptor writes below depend on this order.
ServiceScript dataService()
{
    ServiceScript s;
    s.uuid = QBluetoothUuid(quint16(0xA002));
    s.characteristics = {
        characteristic16(0xC302, P::Write | P::WriteNoResponse),
        characteristic16(0xC306, P::Notify, {descriptor16(0x2901, "reply"), descriptor16(0x2902)}),
        characteristic16(0xC307, P::Indicate, {descriptor16(0x2902)}),
        characteristic16(0xC308, P::Notify),  // nothing to subscribe through
        characteristic16(0xC309, P::Read | P::Notify, {descriptor16(0x2902)}, "cached"),
    };
    return s;
}

// make() must run before discover() or any use of fake or info, since both start empty.
class BLEServiceInfoTest : public ::testing::Test {
protected:
    void make(ServiceScript script, unsigned int pollLimit = 5)
    {
        // BLEServiceInfo takes ownership of the fake, and fake keeps only a plain pointer to it. A
        // second make() destroys the old service and its fake, so fake is pointed at the new one
        // before info is replaced.
        auto owned = std::make_unique<FakeBLEService>(std::move(script));
        fake = owned.get();
        info = std::make_unique<BLEServiceInfo>(std::move(owned), pollLimit);
        // The spy is rebuilt on every make(), so each case in the looping tests starts with a
        // count of zero.
        finished = std::make_unique<QSignalSpy>(info.get(), &BLEServiceInfo::discoverDetailFinished);
    }
    void discover()
    {
        // Waiting on the spy processes events on this thread, and drainEvents then lets any work
        // queued after the finished signal settle before the checks run.
        emit info->triggerDiscoverDetail();
        ASSERT_TRUE(waitUntil([&] { return finished->count() > 0; }));
        drainEvents();
    }
    QStringList characteristicUuids() const
    {
        // Keeps the order in which getCharacteristics() returns them, so the comparison also
        // checks order.
        QStringList out;
        for (const auto& c : info->getCharacteristics())
            out << c->getUuid();
        return out;
    }

    FakeBLEService* fake = nullptr;
    std::unique_ptr<BLEServiceInfo> info;
    std::unique_ptr<QSignalSpy> finished;
};

}  // namespace

TEST_F(BLEServiceInfoTest, DetailDiscoveryListsAllAndSubscribesThroughCccd)
{
    make(dataService());
    discover();
    EXPECT_EQ(finished->count(), 1);
    EXPECT_EQ(fake->discoverCalls(), 1);
    // Uuids come out as lowercase short hex, as bleUuidText gives them.
    EXPECT_EQ(characteristicUuids(), QStringList({"0xc302", "0xc306", "0xc307", "0xc308", "0xc309"}));

    // Notify gets 01 00, indicate-only gets 02 00, each on its own 0x2902.
    const auto writes = fake->descriptorWrites();
    // Only 0xC306, 0xC307 and 0xC309 get a write: 0xC302 has neither Notify nor Indicate, and
    // 0xC308 has no 0x2902 descriptor to write to.
    ASSERT_EQ(writes.size(), 3);
    EXPECT_EQ(writes[0].characteristicUuid, QBluetoothUuid(quint16(0xC306)));
    EXPECT_EQ(writes[0].descriptorUuid, QBluetoothUuid(quint16(0x2902)));
    EXPECT_EQ(writes[0].data, QByteArray::fromHex("0100"));
    EXPECT_EQ(writes[1].characteristicUuid, QBluetoothUuid(quint16(0xC307)));
    EXPECT_EQ(writes[1].data, QByteArray::fromHex("0200"));
    EXPECT_EQ(writes[2].characteristicUuid, QBluetoothUuid(quint16(0xC309)));
    EXPECT_EQ(writes[2].data, QByteArray::fromHex("0100"));
}

TEST_F(BLEServiceInfoTest, DetailDiscoveryEndsOnceWhateverTheServiceDoes)
{
    struct Case {
        const char* name;
        bool alreadyDiscovered;
        bool discoveryFails;
        bool dropMidway;
        int expectedCharacteristics;
        int expectedQtDiscoveries;
    };
    // When the service already reports itself discovered, the characteristics are listed without
    // any call to the fake's discovery, hence 5 and 0.
    const Case cases[] = {
        {"already discovered: no new discovery", true, false, false, 5, 0},
        {"discovery fails", false, true, false, 0, 1},
        {"link drops while discovering", false, false, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServiceScript script = dataService();
        script.detailDiscoveryFails = c.discoveryFails;
        make(script);
        if (c.alreadyDiscovered)
            fake->setState(QLowEnergyService::RemoteServiceDiscovered);
        emit info->triggerDiscoverDetail();
        // Invalidating the service right after the trigger stands for the link going before the
        // details arrive. One finished signal is still expected, with no characteristics.
        if (c.dropMidway)
            fake->setState(QLowEnergyService::InvalidService);
        ASSERT_TRUE(waitUntil([&] { return finished->count() > 0; }));
        // A later state change (the link going) is no second answer.
        fake->setState(QLowEnergyService::InvalidService);
        drainEvents();
        EXPECT_EQ(finished->count(), 1);
        EXPECT_EQ(info->getCharacteristics().size(), c.expectedCharacteristics);
        EXPECT_EQ(fake->discoverCalls(), c.expectedQtDiscoveries);
    }
}

TEST_F(BLEServiceInfoTest, DetailDiscoveryTriggeredFromWorkerThread)
{
    make(dataService());
    // The trigger is emitted from another thread that has ended by the time the events are
    // processed here, yet the discovery is still expected to finish.
    std::thread([&] { emit info->triggerDiscoverDetail(); }).join();
    ASSERT_TRUE(waitUntil([&] { return finished->count() > 0; }));
    EXPECT_EQ(info->getCharacteristics().size(), 5);
}

TEST_F(BLEServiceInfoTest, EveryNotificationIsReadOnceInArrivalOrder)
{
    make(dataService(), 3);
    discover();
    const BLECharacteristic reply = fake->characteristic(0xC306);
    const BLECharacteristic other = fake->characteristic(0xC307);

    // Two notifications before a read: neither is lost.
    fake->notify(0xC306, "=01");
    fake->notify(0xC306, "23\r");
    fake->notify(0xC307, "x");
    EXPECT_EQ(info->readCharacteristic(reply), "=01");
    EXPECT_EQ(info->readCharacteristic(reply), "23\r");
    EXPECT_EQ(info->readCharacteristic(reply), "") << "nothing left: empty after the wait";

    // A late notification waits for the next read...
    fake->notify(0xC306, "late");
    EXPECT_EQ(info->readCharacteristic(reply), "late");
    // ...unless the buffer is cleared first, for one or for all.
    fake->notify(0xC306, "stale");
    // Clearing one characteristic drops only the 0xC306 queue, so "stale" is never read.
    info->clearBuffer(reply);
    EXPECT_EQ(info->readCharacteristic(reply), "");
    EXPECT_EQ(info->readCharacteristic(other), "x") << "clearing one keeps the others";
    fake->notify(0xC306, "a");
    fake->notify(0xC307, "b");
    // Without an argument, every characteristic's queue is emptied.
    info->clearBuffer();
    EXPECT_EQ(info->readCharacteristic(reply), "");
    EXPECT_EQ(info->readCharacteristic(other), "");
}

TEST_F(BLEServiceInfoTest, ReaderOnWorkerThreadGetsEveryChunkWhileTheyArrive)
{
    make(dataService(), 500);  // up to 5 s per chunk: generous, never reached
    discover();
    const BLECharacteristic reply = fake->characteristic(0xC306);
    constexpr int kChunks = 300;
    QByteArray sent;
    QByteArray received;
    std::atomic<bool> done{false};
    // The reader makes exactly kChunks reads, and each read is expected to return one chunk, so
    // equality at the end means no chunk was lost, repeated or reordered, and no read ran out of
    // polls.
    std::thread reader([&] {
        for (int i = 0; i < kChunks; ++i)
            received += info->readCharacteristic(reply);
        done = true;
    });
    for (int i = 0; i < kChunks; ++i) {
        // Chunks such as "0," and "1," are all distinct, so any gap or swap shows up in the byte
        // comparison.
        const QByteArray chunk = QByteArray::number(i) + ',';
        sent += chunk;
        fake->notify(0xC306, chunk);
        // The producer pauses for 200 µs on every seventh chunk (i = 0, 7, 14 …).
        if (i % 7 == 0)
            QThread::usleep(200);  // let the reader catch up now and then
    }
    reader.join();
    EXPECT_TRUE(done);
    EXPECT_EQ(received, sent);
}

TEST_F(BLEServiceInfoTest, UnreadNotificationsAreBoundedKeepingTheNewest)
{
    make(dataService(), 1);
    discover();
    const int extra = 5;
    // This sends MAX_QUEUED_NOTIFICATIONS + 5 numbered values. Keeping only the newest
    // MAX_QUEUED_NOTIFICATIONS drops values 0 to 4, so the first read returns "5", which equals
    // extra.
    for (int i = 0; i < int(BLEServiceInfo::MAX_QUEUED_NOTIFICATIONS) + extra; ++i)
        fake->notify(0xC306, QByteArray::number(i));
    EXPECT_EQ(info->readCharacteristic(fake->characteristic(0xC306)), QByteArray::number(extra));
}

TEST_F(BLEServiceInfoTest, ReadsThatDoNotWaitForNotifications)
{
    make(dataService(), 100000);  // a wait here would outlast the test's time limit
    discover();
    // Read wins over Notify: the value known now, and a read request.
    EXPECT_EQ(info->readCharacteristic(fake->characteristic(0xC309)), "cached");
    EXPECT_EQ(fake->characteristicReads(), 1);
    // Nothing readable: empty at once.
    EXPECT_EQ(info->readCharacteristic(fake->characteristic(0xC302)), "");
    EXPECT_EQ(info->readCharacteristic(BLECharacteristic{}), "");
    EXPECT_EQ(fake->characteristicReads(), 1);
}

TEST_F(BLEServiceInfoTest, ZeroPollLimitStillLooksOnce)
{
    make(dataService(), 0);
    discover();
    // A poll limit of 0 is stored as 1, so a read still looks at the queue once.
    EXPECT_EQ(info->getPollLimit(), 1u);
    const BLECharacteristic reply = fake->characteristic(0xC306);
    EXPECT_EQ(info->readCharacteristic(reply), "");
    fake->notify(0xC306, "=\r");
    // A notification queued before the read is returned even with a single poll.
    EXPECT_EQ(info->readCharacteristic(reply), "=\r");
}

TEST_F(BLEServiceInfoTest, WriteModeFollowsCharacteristicProperties)
{
    using WM = QLowEnergyService::WriteMode;
    // The expected table: WriteNoResponse, alone or together with Write, gives
    // WriteWithoutResponse; Write or WriteSigned alone gives WriteWithResponse; with no write
    // property the write is refused.
    const struct {
        const char* name;
        P::PropertyTypes properties;
        bool valid;
        bool accepted;
        WM mode;
    } cases[] = {
        {"Write", P::Write, true, true, QLowEnergyService::WriteWithResponse},
        {"Write+WriteNoResponse", P::Write | P::WriteNoResponse, true, true, QLowEnergyService::WriteWithoutResponse},
        {"WriteNoResponse", P::WriteNoResponse, true, true, QLowEnergyService::WriteWithoutResponse},
        {"WriteSigned", P::WriteSigned, true, true, QLowEnergyService::WriteWithResponse},
        {"Read+Notify only", P::Read | P::Notify, true, false, {}},
        {"no characteristic", P::Write, false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ServiceScript script;
        script.uuid = QBluetoothUuid(quint16(0xA002));
        script.characteristics = {characteristic16(0xC302, c.properties)};
        make(script);
        discover();
        BLECharacteristic target = fake->characteristic(0xC302);
        // An index of -1 makes the target invalid, so the write is refused and the fake records
        // nothing.
        if (!c.valid)
            target.index = -1;
        EXPECT_EQ(info->writeCharacteristic(target, ":e1\r"), c.accepted);
        const auto writes = fake->writes();
        ASSERT_EQ(writes.size(), c.accepted ? 1 : 0);
        if (c.accepted) {
            EXPECT_EQ(writes[0].data, ":e1\r");
            EXPECT_EQ(writes[0].mode, c.mode);
        }
    }
}

TEST_F(BLEServiceInfoTest, DescriptorReadAndWriteNeedAValidDescriptor)
{
    make(dataService());
    discover();
    // In dataService the 0x2901 descriptor of 0xC306 comes first, so index 1 is its 0x2902
    // descriptor.
    const BLEDescriptor cccd = fake->characteristic(0xC306).descriptors.at(1);
    EXPECT_FALSE(info->writeDescriptor(BLEDescriptor{}, "\x01"));
    EXPECT_EQ(info->readDescriptor(BLEDescriptor{}), "");
    EXPECT_TRUE(info->writeDescriptor(cccd, QByteArray::fromHex("0000")));
    // The read returns the bytes that were just written.
    EXPECT_EQ(info->readDescriptor(cccd), QByteArray::fromHex("0000"));
}
