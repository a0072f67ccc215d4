// The device object over a scripted peripheral: connect, services, the data
// service's characteristics and subscription, a frame out, a split reply
// back, and the ways a connection ends.
#include "link/fakes/BLETestUtil.h"
#include "link/fakes/FakeBLEBackend.h"
#include "link/ble/BLEDeviceInfo.h"
#include "link/connect/SharedQObject.h"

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

const char* kAddress = "00:11:22:33:44:55";

// Builds the scripted data service: a characteristic taking writes with or without response, and a
// notify characteristic carrying the standard client configuration descriptor (0x2902). The
// onWrite hook answers only the exact frame ":e1\r" on the write characteristic.
ServiceScript mountDataService()
{
    ServiceScript s;
    s.uuid = QBluetoothUuid(quint16(0xA002));
    s.characteristics = {
        characteristic16(0xC302, P::Write | P::WriteNoResponse),
        characteristic16(0xC306, P::Notify, {descriptor16(0x2902)}),
    };
    // The mount answers a frame in three notifications, each in its own turn
    // of the event loop.
    s.onWrite = [](FakeBLEService& service, const BLECharacteristic& c, const QByteArray& data) {
        // Any other characteristic or payload gets no reply, so a test sending something else sees
        // only silence.
        if (c.uuid != QBluetoothUuid(quint16(0xC302)) || data != ":e1\r")
            return;
        // Each part is queued separately, so the reader gets three notifications, "=02", "0B" and
        // "03\r", and not one merged chunk. Only the last ends with the carriage return that
        // closes the reply. The service is the context object of each queued call.
        for (const char* part : {"=02", "0B", "03\r"}) {
            const QByteArray bytes(part);
            QMetaObject::invokeMethod(&service, [&service, bytes] { service.notify(0xC306, bytes); },
                                      Qt::QueuedConnection);
        }
    };
    return s;
}

class BLEDeviceInfoTest : public ::testing::Test {
protected:
    // Rebuilds all fixture state: one peripheral at kAddress with the given services, a fresh
    // device with poll limit 50, and new spies. Called again inside a loop, it replaces the
    // previous device and spies, so every count starts at zero.
    void script(QList<ServiceScript> services, bool connectFails = false)
    {
        PeripheralScript p;
        p.info = leDevice(kAddress, "Mount", -50);
        p.connectFails = connectFails;
        p.services = std::move(services);
        backend->peripherals = {p};
        device = makeSharedQObject<BLEDeviceInfo>(p.info, 50u, backend);
        scanFinished = std::make_unique<QSignalSpy>(device.get(), &BLEDeviceInfo::scanFinished);
        scanError = std::make_unique<QSignalSpy>(device.get(), &BLEDeviceInfo::scanError);
        disconnected = std::make_unique<QSignalSpy>(device.get(), &BLEDeviceInfo::disconnected);
    }
    // True once either scanFinished or scanError has fired within waitUntil's bound. Callers then
    // check which one; false means the connect hung.
    bool connectAndWait()
    {
        // The connection helper asks from a worker thread.
        std::thread([this] { emit device->triggerConnect(); }).join();
        return waitUntil([&] { return scanFinished->count() + scanError->count() > 0; });
    }
    QStringList serviceUuids() const
    {
        QStringList out;
        for (const auto& s : device->getServices())
            out << s->getUuid();
        return out;
    }
    // Returns the first service whose uuid string matches, or nullptr. Uuids appear in the short
    // lowercase form that serviceUuids lists, e.g. "0xa002".
    std::shared_ptr<BLEServiceInfo> serviceNamed(const QString& uuid) const
    {
        for (const auto& s : device->getServices()) {
            if (s->getUuid() == uuid)
                return s;
        }
        return nullptr;
    }
    // Returns a default characteristic when none matches; tests tell the two apart with isValid().
    static BLECharacteristic characteristicNamed(const BLEServiceInfo& service, const QString& uuid)
    {
        for (const auto& c : service.getCharacteristics()) {
            if (c->getUuid() == uuid)
                return c->getCharacteristic();
        }
        return {};
    }

    // One backend serves every fixture call; script() replaces only its peripheral list.
    std::shared_ptr<FakeBLEBackend> backend = std::make_shared<FakeBLEBackend>();
    std::shared_ptr<BLEDeviceInfo> device;
    std::unique_ptr<QSignalSpy> scanFinished, scanError, disconnected;
};

}  // namespace

TEST_F(BLEDeviceInfoTest, ConnectDiscoverSubscribeWriteAndReadSplitReply)
{
    script({plainService(0x1800), mountDataService()});
    EXPECT_EQ(device->getName(), "Mount");
    EXPECT_EQ(device->getAddress(), kAddress) << "no platform UUID here: the address identifies it";
    EXPECT_EQ(device->property("deviceAddress").toString(), kAddress);

    ASSERT_TRUE(connectAndWait());
    ASSERT_EQ(scanFinished->count(), 1);
    EXPECT_EQ(scanError->count(), 0);
    ASSERT_NE(backend->lastController(), nullptr);
    // A connect without an argument uses a public address; triggerConnect(true) in a later test
    // yields a random one.
    EXPECT_EQ(backend->lastController()->addressType(), QLowEnergyController::PublicAddress);
    // Services appear in scripted order as lowercase hex strings.
    EXPECT_EQ(serviceUuids(), QStringList({"0x1800", "0xa002"}));

    const auto data = serviceNamed("0xa002");
    ASSERT_NE(data, nullptr);
    // The device's poll limit of 50 reaches its services.
    EXPECT_EQ(data->getPollLimit(), 50u);
    // The spy exists before the trigger, so the finish signal cannot be missed.
    QSignalSpy detail(data.get(), &BLEServiceInfo::discoverDetailFinished);
    std::thread([&] { emit data->triggerDiscoverDetail(); }).join();
    ASSERT_TRUE(waitUntil([&] { return detail.count() > 0; }));

    const BLECharacteristic write = characteristicNamed(*data, "0xc302");
    const BLECharacteristic notify = characteristicNamed(*data, "0xc306");
    ASSERT_TRUE(write.isValid());
    ASSERT_TRUE(notify.isValid());
    FakeBLEService* fake = backend->service(0xA002);
    ASSERT_NE(fake, nullptr);
    // Discovering details subscribes exactly once: it writes 0x0100, the standard
    // enable-notifications value, to the notify characteristic's 0x2902 descriptor.
    const auto subscriptions = fake->descriptorWrites();
    ASSERT_EQ(subscriptions.size(), 1);
    EXPECT_EQ(subscriptions[0].characteristicUuid, QBluetoothUuid(quint16(0xC306)));
    EXPECT_EQ(subscriptions[0].descriptorUuid, QBluetoothUuid(quint16(0x2902)));
    EXPECT_EQ(subscriptions[0].data, QByteArray::fromHex("0100"));

    // As the link's worker thread will: write the frame, then gather
    // notifications until the carriage return.
    QList<QByteArray> chunks;
    // Atomic because the worker sets it while the main thread polls it.
    std::atomic<bool> done{false};
    std::thread worker([&] {
        // Clearing before the write keeps leftover notifications out of this reply.
        data->clearBuffer(notify);
        if (data->writeCharacteristic(write, ":e1\r")) {
            QByteArray reply;
            while (!reply.endsWith('\r')) {
                // An empty chunk means nothing arrived within the read's wait; breaking stops the
                // loop, and the chunk comparison below then fails.
                const QByteArray chunk = data->readCharacteristic(notify);
                if (chunk.isEmpty())
                    break;
                chunks << chunk;
                reply += chunk;
            }
        }
        done = true;
    });
    // The worker is joined only after waitUntil. The main thread's events, including the queued
    // notifications, must be processed while the worker blocks.
    const bool finishedInTime = waitUntil([&] { return done.load(); });
    worker.join();
    ASSERT_TRUE(finishedInTime);
    // Three chunks exactly as scripted: notifications are handed over one by one, never merged.
    EXPECT_EQ(chunks, QList<QByteArray>({"=02", "0B", "03\r"}));
    const auto writes = fake->writes();
    ASSERT_EQ(writes.size(), 1);
    EXPECT_EQ(writes[0].uuid, QBluetoothUuid(quint16(0xC302)));
    EXPECT_EQ(writes[0].data, ":e1\r");
    // The characteristic allows both modes; the device chooses write without response.
    EXPECT_EQ(writes[0].mode, QLowEnergyService::WriteWithoutResponse);
}

TEST_F(BLEDeviceInfoTest, RemoteDisconnectIsReportedOnceAndTearsDown)
{
    script({mountDataService()});
    ASSERT_TRUE(connectAndWait());
    QPointer<FakeBLEController> controller = backend->lastController();
    ASSERT_TRUE(controller);

    // The fake invokes the controller callback synchronously inside this call.
    controller->remoteDisconnect();
    EXPECT_EQ(disconnected->count(), 0) << "reported after the callback, not inside it";
    // When remoteDisconnect returns, the device has already dropped its controller and services,
    // but the disconnected signal is still queued.
    EXPECT_EQ(device->getController(), nullptr) << "state is updated before the report";
    EXPECT_TRUE(device->getServices().isEmpty());
    // The QPointer guards against the controller already being deleted. A second report must not
    // cause a second signal.
    if (controller)
        controller->remoteDisconnect();  // a repeated platform report
    ASSERT_TRUE(waitUntil([&] { return disconnected->count() > 0; }));
    // Draining lets any duplicate queued report arrive before counting.
    drainEvents();
    EXPECT_EQ(disconnected->count(), 1);
    // The QPointer has gone null, so the controller object was deleted.
    EXPECT_FALSE(controller) << "controller released";
    EXPECT_EQ(scanError->count(), 0);
}

TEST_F(BLEDeviceInfoTest, OwnDisconnectAndReconnectReportNoLinkLoss)
{
    script({mountDataService()});
    ASSERT_TRUE(connectAndWait());
    QPointer<FakeBLEController> first = backend->lastController();

    // Connecting again replaces the controller: one per device.
    scanFinished->clear();
    std::thread([this] { emit device->triggerConnect(true); }).join();
    ASSERT_TRUE(waitUntil([&] { return scanFinished->count() > 0; }));
    drainEvents();
    // The first controller was deleted when the second replaced it; the backend still counts two
    // created.
    EXPECT_FALSE(first);
    ASSERT_EQ(backend->controllers.size(), 2);
    QPointer<FakeBLEController> second = backend->lastController();
    EXPECT_EQ(second->addressType(), QLowEnergyController::RandomAddress);
    EXPECT_EQ(device->getController(), second.data());

    std::thread([this] { emit device->triggerDisconnect(); }).join();
    // Waits until the second controller object is deleted.
    ASSERT_TRUE(waitUntil([&] { return !second; }));
    drainEvents();
    EXPECT_EQ(device->getController(), nullptr);
    EXPECT_TRUE(device->getServices().isEmpty());
    // A disconnect the device asked for emits no disconnected signal, unlike the remote one in the
    // test above.
    EXPECT_EQ(disconnected->count(), 0);
}

TEST_F(BLEDeviceInfoTest, ControllerErrorsArePassedOnUnchanged)
{
    script({mountDataService()}, /*connectFails=*/true);
    // The scripted failure raises ConnectionError, which must arrive unchanged as the signal
    // argument.
    backend->peripherals[0].connectError = QLowEnergyController::ConnectionError;
    // Succeeds because scanError also ends the wait.
    ASSERT_TRUE(connectAndWait());
    drainEvents();
    ASSERT_EQ(scanError->count(), 1);
    EXPECT_EQ(scanError->at(0).at(0).value<QLowEnergyController::Error>(), QLowEnergyController::ConnectionError);
    EXPECT_EQ(scanFinished->count(), 0);
    // The failed controller stays in place, so later errors it raises still reach the device.
    ASSERT_NE(device->getController(), nullptr) << "kept until the next connect or disconnect";

    backend->lastController()->raiseError(QLowEnergyController::RemoteHostClosedError);
    // Like the disconnect report, the error signal is queued rather than emitted inside
    // raiseError.
    EXPECT_EQ(scanError->count(), 1) << "reported after the callback, not inside it";
    ASSERT_TRUE(waitUntil([&] { return scanError->count() == 2; }));
    EXPECT_EQ(scanError->at(1).at(0).value<QLowEnergyController::Error>(),
              QLowEnergyController::RemoteHostClosedError);
}

TEST_F(BLEDeviceInfoTest, DeviceWithoutDataServiceStillFinishesItsServiceScan)
{
    const struct {
        const char* name;
        QList<ServiceScript> services;
        QStringList expected;
    } cases[] = {
        {"other services only", {plainService(0x1800), plainService(0x180F)}, {"0x1800", "0x180f"}},
        {"no services at all", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case re-scripts the fixture, so counts start at zero for every case.
        script(c.services);
        ASSERT_TRUE(connectAndWait()) << "must not hang";
        EXPECT_EQ(scanFinished->count(), 1);
        EXPECT_EQ(serviceUuids(), c.expected);
        // Without the data service, the scan still finishes normally with no error.
        EXPECT_EQ(serviceNamed("0xa002"), nullptr);
    }
}
