// The Bluetooth LE connection helper over a scripted Bluetooth world: which
// devices are mounts, their order, connecting, the hand-over of a working
// stack, the ways an attempt fails, and what a lost link does. Last, the
// same helper over Qt Bluetooth on a machine without an adapter.
#include "link/fakes/FakeBLEBackend.h"
#include "link/ble/BLEAvailability.h"
#include "link/ble/BLETelkConnectableHelper.h"
#include "link/ble/BLETelkDeviceFactory.h"
#include "link/ble/BleConnectableHelperFactory.h"
#include "link/fakes/ConnectTestUtil.h"
#include "link/connect/IConnectableSearchResult.h"
#include "link/fakes/LinkTestUtil.h"
#include "link/connect/SharedQObject.h"

#include "core/threads/NullCancellable.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

using namespace Telk;
using namespace Telk::Fake;
using namespace Telk::Test;
using P = QLowEnergyCharacteristic;

namespace {

const QByteArray kMarker("54806524");

QBluetoothDeviceInfo mountInfo(const QString& address, const QString& name, qint16 rssi)
{
    return leDevice(address, name, rssi, 11880, kMarker);
}

// The mount's data service: answers the first axis' version inquiry in two
// notifications, each in its own turn of the event loop.
ServiceScript mountDataService()
{
    ServiceScript s;
    s.uuid = QBluetoothUuid(quint16(0xA002));
    s.characteristics = {
        characteristic16(0xC302, P::Write | P::WriteNoResponse),
        characteristic16(0xC306, P::Notify, {descriptor16(0x2902)}),
    };
    s.onWrite = [](FakeBLEService& service, const BLECharacteristic& c, const QByteArray& data) {
        if (c.uuid != QBluetoothUuid(quint16(0xC302)) || data != ":e1\r")
            return;
        for (const char* part : {"=020B", "03\r"}) {
            const QByteArray bytes(part);
            QMetaObject::invokeMethod(&service, [&service, bytes] { service.notify(0xC306, bytes); },
                                      Qt::QueuedConnection);
        }
    };
    return s;
}

PeripheralScript mountPeripheral(const QBluetoothDeviceInfo& info,
                                 QList<ServiceScript> services = {plainService(0x1800), mountDataService()})
{
    PeripheralScript p;
    p.info = info;
    p.services = std::move(services);
    return p;
}

// The real factory, recording what it was given.
class RecordingFactory : public IBLETelkDeviceFactory {
public:
    explicit RecordingFactory(std::shared_ptr<IConnectionSettings> settings)
        : real(std::move(settings), std::make_shared<NullCancellable>())
    {
    }
    Stack make(const std::shared_ptr<BLEDeviceInfo>& device, const BLEServiceMap& services) override
    {
        ++calls;
        lastDevice = device;
        lastServices = services;
        return real.make(device, services);
    }
    BLETelkDeviceFactory real;
    std::atomic<int> calls{0};
    std::shared_ptr<BLEDeviceInfo> lastDevice;
    BLEServiceMap lastServices;
};

std::vector<std::string> statusTexts(const std::vector<Status>& statuses)
{
    std::vector<std::string> out;
    for (const Status& s : statuses)
        out.push_back(std::get<1>(s));
    return out;
}

// Counts converseTimeout of a transport, whatever thread emits it.
struct TimeoutCounter {
    std::atomic<int> count{0};
    QObject context;
    explicit TimeoutCounter(const std::shared_ptr<IConverser>& transport)
    {
        QObject::connect(transport.get(), &IConverser::converseTimeout, &context, [this] { ++count; },
                         Qt::DirectConnection);
    }
};

class BLEConnectableHelperTest : public ::testing::Test {
protected:
    BLEConnectableHelperTest()
    {
        helper = makeSharedQObject<BLETelkConnectableHelper>(settings, factory, false, backend);
        recorder = std::make_unique<HelperRecorder>(*helper);
    }
    ~BLEConnectableHelperTest() override
    {
        recorder.reset();
        helper.reset();
        waitUntil([] { return false; }, std::chrono::milliseconds(20));  // deferred deletions
    }

    bool searchEnds(const std::string& status) { return (helper->startConnect(), recorder->waitStatus(status)); }
    bool hasStatus(const std::string& text)
    {
        const auto texts = statusTexts(recorder->statuses());
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // Lets queued work run; for checks that something did not happen.
    static void settle() { waitUntil([] { return false; }, std::chrono::milliseconds(300)); }

    std::shared_ptr<ConnectionSettings> settings = makeSettings(200, 2);
    std::shared_ptr<RecordingFactory> factory = std::make_shared<RecordingFactory>(settings);
    std::shared_ptr<FakeBLEBackend> backend = std::make_shared<FakeBLEBackend>();
    std::shared_ptr<BLETelkConnectableHelper> helper;
    std::unique_ptr<HelperRecorder> recorder;
};

}  // namespace

TEST_F(BLEConnectableHelperTest, OneMountIsConnectedAtOnceAndAnswersOverTheDataService)
{
    const QBluetoothDeviceInfo mount = mountInfo("00:11:22:33:44:01", "Mount", -55);
    backend->scanDevices = {leDevice("00:11:22:33:44:02", "Headset", -30), mount};
    backend->peripherals = {mountPeripheral(mount)};
    EXPECT_FALSE(helper->devicesList().isValid()) << "no list before a search";

    helper->startConnect();
    ASSERT_TRUE(recorder->waitSetups(1));
    EXPECT_EQ(statusTexts(recorder->statuses()), std::vector<std::string>({"", "Searching", "Connecting"}))
        << "no \"Search finished\" when the only mount is connected at once";
    EXPECT_EQ(titles(helper->devicesList()), std::vector<std::string>({"Mount"}));
    ASSERT_EQ(backend->controllers.size(), 1) << "only the mount is connected";

    const DeviceSetupFinishedData setup = recorder->setups().front();
    EXPECT_EQ(setup.wifiModuleAddress, "00:11:22:33:44:01");
    ASSERT_TRUE(setup.device && setup.converser && setup.converserTimeout && setup.transportConverser);
    ASSERT_TRUE(factory->lastDevice);
    EXPECT_EQ(factory->lastServices.size(), 2) << "every service goes to the factory";
    // Read time-out 200 ms plus the 500 ms margin, in 10 ms polls.
    EXPECT_EQ(factory->lastDevice->getPollLimit(), 70u);

    // The handler's side: the firmware version, over the whole stack, read
    // on a worker thread while this thread delivers the notifications.
    auto version = std::async(std::launch::async, [&] { return setup.device->initReadMCVersion(AXIS1); });
    ASSERT_TRUE(waitUntil([&] { return version.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    const CmdResp<int> r = version.get();
    ASSERT_TRUE(r.isOk());
    EXPECT_EQ(r.value(), 0x030B02);
    FakeBLEService* data = backend->service(0xA002);
    ASSERT_NE(data, nullptr);
    const auto writes = data->writes();
    ASSERT_EQ(writes.size(), 1);
    EXPECT_EQ(writes[0].uuid, QBluetoothUuid(quint16(0xC302)));
    EXPECT_EQ(writes[0].data, ":e1\r");
    const auto subscriptions = data->descriptorWrites();
    ASSERT_EQ(subscriptions.size(), 1);
    EXPECT_EQ(subscriptions[0].data, QByteArray::fromHex("0100"));
    EXPECT_FALSE(setup.converserTimeout->timedout());

    settle();
    EXPECT_EQ(recorder->setups().size(), 1u);
    EXPECT_EQ(factory->calls.load(), 1);
}

TEST_F(BLEConnectableHelperTest, OnlyTheExactMarkerCountsAndTheStrongestComesFirst)
{
    backend->scanDevices = {
        mountInfo("00:11:22:33:44:01", "Far", -70),
        leDevice("00:11:22:33:44:02", "Nine bytes", -10, 11880, kMarker + "0"),
        leDevice("00:11:22:33:44:03", "Seven bytes", -10, 11880, kMarker.left(7)),
        leDevice("00:11:22:33:44:04", "Other company", -10, 11881, kMarker),
        mountInfo("00:11:22:33:44:05", "", -40),
    };
    backend->peripherals = {mountPeripheral(backend->scanDevices[0]), mountPeripheral(backend->scanDevices[4])};

    ASSERT_TRUE(searchEnds("Search finished"));
    EXPECT_EQ(recorder->statuses().back(), Status(false, "Search finished", ""));
    EXPECT_EQ(titles(helper->devicesList()), std::vector<std::string>({"00:11:22:33:44:05", "Far"}))
        << "strongest signal first; a nameless device under its address";
    EXPECT_TRUE(backend->controllers.isEmpty()) << "two mounts: the user chooses";

    const size_t statusesBefore = recorder->statuses().size();
    helper->selectDevice(2);
    helper->selectDevice(-1);
    settle();
    EXPECT_EQ(recorder->statuses().size(), statusesBefore) << "a choice outside the list does nothing";
    EXPECT_TRUE(backend->controllers.isEmpty());

    helper->selectDevice(0);
    ASSERT_TRUE(recorder->waitSetups(1));
    EXPECT_EQ(recorder->setups().front().wifiModuleAddress, "00:11:22:33:44:05");
    EXPECT_EQ(std::get<1>(recorder->statuses().back()), "Connecting");
}

TEST_F(BLEConnectableHelperTest, SearchesThatFindNoMount)
{
    {
        SCOPED_TRACE("nothing marked: an empty list");
        backend->scanDevices = {leDevice("00:11:22:33:44:02", "Headset", -30)};
        ASSERT_TRUE(searchEnds("Search finished"));
        EXPECT_TRUE(helper->devicesList().isValid());
        EXPECT_TRUE(titles(helper->devicesList()).empty());
    }
    {
        SCOPED_TRACE("scan error: no list");
        backend->scanError = QBluetoothDeviceDiscoveryAgent::InputOutputError;
        const size_t before = recorder->statuses().size();
        helper->startConnect();
        EXPECT_FALSE(helper->devicesList().isValid()) << "the old list goes at once";
        ASSERT_TRUE(waitUntil([&] { return recorder->statuses().size() >= before + 3; }));
        EXPECT_EQ(recorder->statuses().back(), Status(false, "Search finished", ""));
        EXPECT_FALSE(helper->devicesList().isValid());
    }
}

TEST_F(BLEConnectableHelperTest, AnAttemptThatCannotCompleteEndsInCannotConnect)
{
    const QBluetoothDeviceInfo mount = mountInfo("00:11:22:33:44:01", "Mount", -55);
    PeripheralScript connectFails = mountPeripheral(mount);
    connectFails.connectFails = true;
    PeripheralScript neverFinishes = mountPeripheral(mount);
    neverFinishes.serviceDiscoveryNeverEnds = true;
    const struct {
        const char* name;
        PeripheralScript peripheral;
        bool dropLink;  // the link goes while services are being discovered
    } cases[] = {
        {"no data service", mountPeripheral(mount, {plainService(0x1800), plainService(0x180F)}), false},
        {"no services at all", mountPeripheral(mount, {}), false},
        {"controller error", connectFails, false},
        {"link lost while connecting", neverFinishes, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        backend->scanDevices = {mount};
        backend->peripherals = {c.peripheral};
        backend->controllers.clear();
        const size_t before = recorder->statuses().size();
        helper->startConnect();
        if (c.dropLink) {
            ASSERT_TRUE(waitUntil([&] { return backend->service(0xA002) != nullptr; }));
            backend->lastController()->remoteDisconnect();
        }
        ASSERT_TRUE(waitUntil([&] {
            const auto s = recorder->statuses();
            return s.size() > before && std::get<1>(s.back()) == "Cannot Connect";
        }));
        EXPECT_EQ(recorder->statuses().back(), Status(false, "Cannot Connect", ""));
        EXPECT_FALSE(helper->devicesList().isValid());
        EXPECT_TRUE(recorder->setups().empty());
        EXPECT_TRUE(waitUntil([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return !backend->lastController();
        })) << "the device is let go";
        backend->services.clear();
    }
}

TEST_F(BLEConnectableHelperTest, SetUpStartsOnceAfterTheDataServiceIsDiscovered)
{
    const QBluetoothDeviceInfo mount = mountInfo("00:11:22:33:44:01", "Mount", -55);
    backend->scanDevices = {mount};
    backend->peripherals = {
        mountPeripheral(mount, {plainService(0x1800), mountDataService(), plainService(0x180F)})};
    helper->startConnect();
    ASSERT_TRUE(recorder->waitSetups(1));
    ASSERT_TRUE(factory->lastDevice);
    EXPECT_EQ(factory->lastServices.size(), 3);
    FakeBLEService* data = backend->service(0xA002);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->discoverCalls(), 1);
    EXPECT_EQ(backend->service(0x1800)->discoverCalls(), 0) << "only the data service is discovered in detail";

    // A repeated report of the data service starts nothing more.
    for (const auto& s : factory->lastDevice->getServices())
        emit s->discoverDetailFinished();
    settle();
    EXPECT_EQ(factory->calls.load(), 1);
    EXPECT_EQ(recorder->setups().size(), 1u);
}

TEST_F(BLEConnectableHelperTest, ALostLinkTimesOutOnlyTheLinkBuiltOnThatDevice)
{
    const QBluetoothDeviceInfo a = mountInfo("00:11:22:33:44:01", "A", -40);
    const QBluetoothDeviceInfo b = mountInfo("00:11:22:33:44:02", "B", -60);
    backend->scanDevices = {a, b};
    backend->peripherals = {mountPeripheral(a), mountPeripheral(b)};
    ASSERT_TRUE(searchEnds("Search finished"));

    helper->selectDevice(0);
    ASSERT_TRUE(recorder->waitSetups(1));
    QPointer<FakeBLEController> controllerA = backend->lastController();
    TimeoutCounter onA(recorder->setups()[0].transportConverser);

    helper->selectDevice(1);
    ASSERT_TRUE(recorder->waitSetups(2));
    QPointer<FakeBLEController> controllerB = backend->lastController();
    ASSERT_NE(controllerA, controllerB);
    TimeoutCounter onB(recorder->setups()[1].transportConverser);

    // The device of an earlier link goes: the current link is untouched.
    controllerA->remoteDisconnect();
    settle();
    EXPECT_EQ(onA.count.load(), 0);
    EXPECT_EQ(onB.count.load(), 0);

    // A controller error on a link that is set up is not a failed attempt.
    controllerB->raiseError(QLowEnergyController::RemoteHostClosedError);
    settle();
    EXPECT_FALSE(hasStatus("Cannot Connect"));

    // The current link's device goes: one time-out of its transport.
    controllerB->remoteDisconnect();
    ASSERT_TRUE(waitUntil([&] { return onB.count.load() > 0; }));
    settle();
    EXPECT_EQ(onB.count.load(), 1);
    EXPECT_EQ(onA.count.load(), 0);
    EXPECT_EQ(recorder->statuses().back(), Status(true, "Connecting", "")) << "no status of its own";
}

TEST(BLEConnectableHelper, NotifyPollLimitFollowsTheReadTimeOut)
{
    const struct {
        int readTimeoutMs;
        unsigned int polls;
    } cases[] = {{1000, 150}, {200, 70}, {1, 51}, {0, 50}};
    for (const auto& c : cases)
        EXPECT_EQ(BLETelkConnectableHelper::notifyPollLimit(c.readTimeoutMs), c.polls) << c.readTimeoutMs;
}

TEST(BLEConnectableHelperFactory, BuiltOnlyOnceRegisteredAndRecordsAvailability)
{
    // The registration lasts for the process: the unregistered case runs in
    // a fresh one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const BleConnectableHelper_Deps deps{makeSettings(200, 2), std::make_shared<NullCancellable>()};
    const auto unregistered = [&deps] {
        recordITelkBLEImpl(true);
        const bool none = makeBleConnectableHelper(deps) == nullptr;
        std::exit(none && !hasITelkBLEImpl() ? 0 : 1);
    };
    EXPECT_EXIT(unregistered(), ::testing::ExitedWithCode(0), "");

    enableBleConnectableHelper();
    std::shared_ptr<IConnectableHelper> helper = makeBleConnectableHelper(deps);
    EXPECT_NE(dynamic_cast<BLETelkConnectableHelper*>(helper.get()), nullptr);
    EXPECT_TRUE(hasITelkBLEImpl());
    recordITelkBLEImpl(false);
}

// Qt Bluetooth without an adapter: the scan fails or finds nothing, and the
// search ends as any search without a mount.
TEST(BLEConnectableHelperQt, SearchWithoutAdapterEndsWithSearchFinished)
{
    auto settings = makeSettings(200, 2);
    auto helper = makeSharedQObject<BLETelkConnectableHelper>(
        settings, std::make_shared<BLETelkDeviceFactory>(settings, std::make_shared<NullCancellable>()), false);
    HelperRecorder recorder(*helper);
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        helper->startConnect();
        ASSERT_TRUE(waitUntil([&] {
            const auto s = recorder.statuses();
            return !s.empty() && std::get<1>(s.back()) == "Search finished";
        }, std::chrono::seconds(30)));
        EXPECT_EQ(recorder.statuses().back(), Status(false, "Search finished", ""));
        EXPECT_TRUE(recorder.setups().empty());
    }
}
