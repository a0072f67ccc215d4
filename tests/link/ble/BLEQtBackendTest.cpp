// The Bluetooth LE objects over the real Qt Bluetooth classes. These
// machines have no adapter: scans and connects must end with a report, and
// nothing may crash.
#include "link/fakes/BLETestUtil.h"
#include "link/ble/BLEDeviceInfo.h"
#include "link/ble/BLEDiscover.h"
#include "link/connect/SharedQObject.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <thread>

using namespace Telk;
using Telk::Test::drainEvents;
using Telk::Test::waitUntil;

namespace {
QStringList g_messages;
void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message) { g_messages << message; }
}  // namespace

// The application builds its scanner at start-up: that alone must not go
// looking for an adapter (which, missing, Qt reports at every start).
TEST(BLEQtBackend, BuildingTheScannerLeavesTheAdapterAlone)
{
    g_messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    {
        BLEDiscover discover(300, 5);
        drainEvents();
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(g_messages.isEmpty()) << g_messages.join('\n').toStdString();
}

TEST(BLEQtBackend, ScanEndsWithFinishedOrErrorAndCanBeRepeated)
{
    BLEDiscover discover(300, 5);
    QSignalSpy finished(&discover, &BLEDiscover::scanFinished);
    QSignalSpy failed(&discover, &BLEDiscover::scanError);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        std::thread([&] { emit discover.triggerStarScan(); }).join();
        ASSERT_TRUE(waitUntil([&] { return finished.count() + failed.count() == round; }, std::chrono::seconds(30)));
        drainEvents();
        EXPECT_EQ(finished.count() + failed.count(), round) << "one end per scan";
        EXPECT_FALSE(discover.isActive());
    }
}

TEST(BLEQtBackend, ConnectEndsWithAReport)
{
    QBluetoothDeviceInfo info(QBluetoothAddress("00:11:22:33:44:55"), "Mount", 0);
    info.setCoreConfigurations(QBluetoothDeviceInfo::LowEnergyCoreConfiguration);
    auto device = makeSharedQObject<BLEDeviceInfo>(info, 5u);
    QSignalSpy finished(device.get(), &BLEDeviceInfo::scanFinished);
    QSignalSpy failed(device.get(), &BLEDeviceInfo::scanError);
    QSignalSpy lost(device.get(), &BLEDeviceInfo::disconnected);
    std::thread([&] { emit device->triggerConnect(); }).join();
    ASSERT_TRUE(waitUntil([&] { return finished.count() + failed.count() + lost.count() > 0; }, std::chrono::seconds(30)));
    EXPECT_EQ(finished.count(), 0);
    std::thread([&] { emit device->triggerDisconnect(); }).join();
    drainEvents();
    device.reset();
    drainEvents();
}
