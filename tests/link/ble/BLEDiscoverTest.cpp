// Bluetooth LE scans over a scripted scanner.
#include "link/fakes/BLETestUtil.h"
#include "link/fakes/FakeBLEBackend.h"
#include "link/ble/BLEDiscover.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <thread>

using namespace Telk;
using namespace Telk::Fake;
using Telk::Test::drainEvents;
using Telk::Test::waitUntil;
using ScanError = QBluetoothDeviceDiscoveryAgent::Error;

namespace {

// Marks the device as classic-only (base rate configuration, no LE), which the scan drops. The
// device class is 0.
QBluetoothDeviceInfo classicDevice(const QString& address, const QString& name)
{
    QBluetoothDeviceInfo info(QBluetoothAddress(address), name, 0);
    info.setCoreConfigurations(QBluetoothDeviceInfo::BaseRateCoreConfiguration);
    return info;
}

class BLEDiscoverTest : public ::testing::Test {
protected:
    // Constructing BLEDiscover hands the timeout to the backend's scanner (checked right after
    // make), and the poll limit is passed to each device found.
    void make(int timeoutMs = 1000, unsigned int pollLimit = 5)
    {
        discover = std::make_unique<BLEDiscover>(backend, timeoutMs, pollLimit);
        finished = std::make_unique<QSignalSpy>(discover.get(), &BLEDiscover::scanFinished);
        failed = std::make_unique<QSignalSpy>(discover.get(), &BLEDiscover::scanError);
    }
    // Clears both spies, starts the scan from another thread, waits for either outcome, then
    // drains events so late or duplicate signals are counted. Returns false only if neither signal
    // came.
    bool scan()
    {
        finished->clear();
        failed->clear();
        // The connection helper starts scans from a worker thread.
        std::thread([this] { emit discover->triggerStarScan(); }).join();
        const bool ended = waitUntil([&] { return finished->count() + failed->count() > 0; });
        drainEvents();
        return ended;
    }

    std::shared_ptr<FakeBLEBackend> backend = std::make_shared<FakeBLEBackend>();
    std::unique_ptr<BLEDiscover> discover;
    std::unique_ptr<QSignalSpy> finished, failed;
};

}  // namespace

TEST_F(BLEDiscoverTest, ScanReportsLowEnergyDevicesWithTheirAdvertisement)
{
    backend->scanDevices = {
        leDevice("00:11:22:33:44:01", "Mount", -40, 11880, "54806524"),
        classicDevice("00:11:22:33:44:02", "Headset"),
        leDevice("00:11:22:33:44:03", "", -70, 0x004C, QByteArray::fromHex("0215")),
    };
    // Timeout 700 ms, poll limit 7 for every device this scan finds.
    make(700, 7);
    EXPECT_EQ(backend->scanner->timeoutMs(), 700);
    // Changing the timeout on the discoverer reaches the scanner by the end of the scan, as
    // checked below.
    discover->setDiscoverTimeout(900);

    ASSERT_TRUE(scan());
    EXPECT_EQ(finished->count(), 1);
    EXPECT_EQ(failed->count(), 0);
    EXPECT_EQ(backend->scanner->timeoutMs(), 900);
    EXPECT_GE(backend->scanner->stops(), 1) << "the scanner is stopped when the list is taken";
    EXPECT_FALSE(discover->isActive());

    const auto devices = discover->getDevices();
    // Of three scripted devices the classic one is dropped; the other two keep their scripted
    // order.
    ASSERT_EQ(devices.size(), 2) << "classic-only devices are skipped";
    EXPECT_EQ(devices[0]->getName(), "Mount");
    EXPECT_EQ(devices[0]->getAddress(), "00:11:22:33:44:01");
    EXPECT_EQ(devices[0]->getDevice().rssi(), -40);
    EXPECT_EQ(devices[0]->getDevice().manufacturerData(11880), "54806524");
    EXPECT_EQ(devices[0]->getPollLimit(), 7u);
    // An empty advertised name stays empty.
    EXPECT_EQ(devices[1]->getName(), "");
    EXPECT_EQ(devices[1]->getAddress(), "00:11:22:33:44:03");
    EXPECT_EQ(devices[1]->getDevice().rssi(), -70);
    // The second device's manufacturer data uses another identifier, so a lookup under 11880 is
    // empty.
    EXPECT_TRUE(devices[1]->getDevice().manufacturerData(11880).isEmpty());

    EXPECT_EQ(discover->getDevice(0), devices[0]);
    EXPECT_EQ(discover->getDevice(1), devices[1]);
    // Indices outside 0..size-1 give nullptr.
    EXPECT_EQ(discover->getDevice(-1), nullptr);
    EXPECT_EQ(discover->getDevice(2), nullptr);
}

TEST_F(BLEDiscoverTest, ScanEndsWithTheScannersErrorCode)
{
    const struct {
        const char* name;
        ScanError error;
        // insideStart raises the error while start is still running, before any scan begins; both
        // paths must end with exactly one scanError.
        bool insideStart;
    } cases[] = {
        {"error during the scan", QBluetoothDeviceDiscoveryAgent::PoweredOffError, false},
        {"error inside start, as without an adapter", QBluetoothDeviceDiscoveryAgent::InputOutputError, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend->scanDevices = {leDevice("00:11:22:33:44:01", "Mount", -40)};
        backend->scanError = c.error;
        backend->scanErrorInsideStart = c.insideStart;
        make();
        ASSERT_TRUE(scan());
        EXPECT_EQ(finished->count(), 0);
        ASSERT_EQ(failed->count(), 1);
        EXPECT_EQ(failed->at(0).at(0).value<ScanError>(), c.error);
        EXPECT_FALSE(discover->isActive());
        // A failed scan keeps no devices, even though one was scripted.
        EXPECT_TRUE(discover->getDevices().isEmpty());
    }
}

TEST_F(BLEDiscoverTest, ScanOfClassicDevicesOnlyEndsWithEmptyList)
{
    backend->scanDevices = {classicDevice("00:11:22:33:44:02", "Headset")};
    make();
    ASSERT_TRUE(scan());
    EXPECT_EQ(finished->count(), 1);
    EXPECT_TRUE(discover->getDevices().isEmpty());
}

TEST_F(BLEDiscoverTest, NewScanDropsOldDevicesAndNewPollLimitReachesOnlyNewOnes)
{
    backend->scanDevices = {leDevice("00:11:22:33:44:01", "First", -40)};
    make(1000, 5);
    ASSERT_TRUE(scan());
    const std::shared_ptr<BLEDeviceInfo> old = discover->getDevice(0);
    ASSERT_NE(old, nullptr);

    // The poll limit set here is given only to devices from later scans. The old device keeps its
    // 5, fixed when it was created.
    discover->setNotifyMaxError(150);
    backend->scanDevices = {leDevice("00:11:22:33:44:09", "Second", -60)};
    ASSERT_TRUE(scan());
    const auto devices = discover->getDevices();
    ASSERT_EQ(devices.size(), 1);
    EXPECT_EQ(devices[0]->getName(), "Second");
    EXPECT_EQ(devices[0]->getPollLimit(), 150u);
    EXPECT_EQ(old->getPollLimit(), 5u);
}

TEST_F(BLEDiscoverTest, EndIsReportedAfterTheScannerCallbackWithListReady)
{
    backend->scanDevices = {leDevice("00:11:22:33:44:01", "Mount", -40)};
    // The scan stays active until finishNow, so the test controls exactly when the scanner reports
    // its end.
    backend->scanNeverEnds = true;
    make();
    int seenInSlot = -1;
    // The slot records the list size when the signal arrives; 1 proves the list is filled before
    // scanFinished is emitted.
    QObject::connect(discover.get(), &BLEDiscover::scanFinished, discover.get(),
                     [&] { seenInSlot = int(discover->getDevices().size()); });
    emit discover->triggerStarScan();
    EXPECT_TRUE(discover->isActive());

    // finishNow runs the scanner's end callback synchronously; the count right after it shows the
    // signal is queued.
    backend->scanner->finishNow();
    EXPECT_EQ(finished->count(), 0) << "not inside the scanner's callback";
    ASSERT_TRUE(waitUntil([&] { return finished->count() == 1; }));
    EXPECT_EQ(seenInSlot, 1);
}

TEST_F(BLEDiscoverTest, EnableBluetoothIsAnswered)
{
    make();
    QSignalSpy state(discover.get(), &BLEDiscover::bluetoothStateChanged);
    std::thread([this] { emit discover->triggerEnableBluetooth(true); }).join();
    // Exactly one state report answers a single enable request.
    ASSERT_TRUE(waitUntil([&] { return state.count() == 1; }));
}
