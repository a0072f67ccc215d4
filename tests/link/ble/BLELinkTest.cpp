// The Bluetooth LE byte transport over the data service's characteristics,
// and the converser that turns its notifications into one reply per frame.
#include "link/fakes/BLETestUtil.h"
#include "link/fakes/FakeBLEService.h"
#include "link/ble/BLEAvailability.h"
#include "link/ble/BLETelkConnectableHelper.h"
#include "link/ble/BLETelkConverser.h"
#include "link/ble/BLETelkDeviceFactory.h"
#include "link/converse/ReplyAssembler.h"
#include "link/connect/ConnectionSettings.h"
#include "link/fakes/LinkTestUtil.h"
#include "link/connect/SharedQObject.h"
#include "link/ble/TelkBLE.h"

#include "core/threads/ControlledCancellable.h"
#include "core/threads/NullCancellable.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <string>
#include <thread>
#include <vector>

using namespace Telk;
using namespace Telk::Fake;
using P = QLowEnergyCharacteristic;

namespace {

// A transport that answers each write with the notifications the test
// scripted for it, and logs every call: C(lear), W(rite), R(ead) with "-"
// for an empty read.
class ScriptedBLE : public ITelkBLE {
public:
    std::vector<std::vector<CBytes>> answers;  // per write, in order
    bool writeOk = true;
    std::string log;
    int writes = 0;

    bool valid() override { return true; }
    bool write(const CBytes&) override
    {
        log += 'W';
        if (!writeOk)
            return false;
        if (static_cast<size_t>(writes) < answers.size())
            pending.insert(pending.end(), answers[writes].begin(), answers[writes].end());
        ++writes;
        return true;
    }
    CBytes read(unsigned upToMs) override
    {
        if (pending.empty()) {
            // One mark for a silence, however many reads it took.
            if (log.empty() || log.back() != '-')
                log += '-';
            std::this_thread::sleep_for(std::chrono::milliseconds(upToMs));
            return {};
        }
        log += 'R';
        CBytes c = pending.front();
        pending.pop_front();
        return c;
    }
    unsigned notificationWaitMs() override { return 30; }
    void clearReadBuffer() override
    {
        log += 'C';
        pending.clear();
    }

private:
    std::deque<CBytes> pending;
};

std::vector<CBytes> repeated(const CBytes& chunk, int n) { return std::vector<CBytes>(n, chunk); }

}  // namespace

TEST(BLETelkConverser, GathersSplitRepliesAndResendsOnSilence)
{
    const struct {
        const char* name;
        std::vector<std::vector<CBytes>> answers;
        CmdRetType_::E expected;
        std::string reply;  // for Ok
        std::string log;
        int timeouts;
    } cases[] = {
        {"one notification", {{"=020B03\r"}}, CmdRetType_::Ok, "=020B03\r", "CWR", 0},
        {"split over three", {{"=02", "0B", "03\r"}}, CmdRetType_::Ok, "=020B03\r", "CWRRR", 0},
        {"silent: sent retries + 1 times", {}, CmdRetType_::Timeout, "", "CW-W-W-", 1},
        {"answered at the second attempt", {{}, {"=020B03\r"}}, CmdRetType_::Ok, "=020B03\r", "CW-WR", 0},
        // The rest of a reply that missed the first wait completes it.
        {"late rest of the first reply", {{"=02"}, {"0B03\r"}}, CmdRetType_::Ok, "=020B03\r", "CWR-WR", 0},
        // An unfinished reply is not glued to the next one.
        {"unfinished reply, then a whole one", {{"=02"}, {"=020B03\r"}}, CmdRetType_::Ok, "=020B03\r", "CWR-WR", 0},
        {"refusal", {{"!", "0\r"}}, CmdRetType_::Ok, "!0\r", "CWRR", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto ble = std::make_shared<ScriptedBLE>();
        ble->answers = c.answers;
        BLETelkConverser converser(ble, Telk::Test::makeSettings(200, 2), std::make_shared<NullCancellable>());
        QSignalSpy timeouts(&converser, &IConverser::converseTimeout);
        const CmdResp<CBytes> r = converser.converse(":e1\r");
        EXPECT_EQ(r.ret.type, c.expected);
        if (c.expected == CmdRetType_::Ok)
            EXPECT_EQ(r.value().StdString(), c.reply);
        else
            EXPECT_FALSE(r.valid);
        EXPECT_EQ(ble->log, c.log);
        EXPECT_EQ(timeouts.count(), c.timeouts);
    }
}

TEST(BLETelkConverser, FailedWriteCancellationAndEndlessReplies)
{
    auto settings = Telk::Test::makeSettings(200, 2);
    {
        SCOPED_TRACE("write refused: time-out at once, with the signal");
        auto ble = std::make_shared<ScriptedBLE>();
        ble->writeOk = false;
        BLETelkConverser converser(ble, settings, std::make_shared<NullCancellable>());
        QSignalSpy timeouts(&converser, &IConverser::converseTimeout);
        EXPECT_EQ(converser.converse(":e1\r").ret.type, CmdRetType_::Timeout);
        EXPECT_EQ(ble->log, "CW");
        EXPECT_EQ(timeouts.count(), 1);
    }
    {
        SCOPED_TRACE("cancelled: nothing is written");
        auto ble = std::make_shared<ScriptedBLE>();
        auto token = std::make_shared<ControlledCancellable>();
        token->cancel();
        BLETelkConverser converser(ble, settings, token);
        EXPECT_EQ(converser.converse(":e1\r").ret.type, CmdRetType_::Cancel);
        EXPECT_EQ(ble->writes, 0);
    }
    {
        SCOPED_TRACE("a peer that never ends its reply does not hold the link");
        // Past the length cap a started reply is handed on cut (the protocol
        // converser refuses it); bytes that never started one are no reply.
        const struct {
            const char* what;
            CBytes first;
            bool cut;
        } peers[] = {{"noise", "0123456789", false}, {"a reply that never ends", "=123456789", true}};
        for (const auto& p : peers) {
            SCOPED_TRACE(p.what);
            auto ble = std::make_shared<ScriptedBLE>();
            std::vector<CBytes> endless = repeated("0123456789", 1000);
            endless.front() = p.first;
            ble->answers = {endless};
            BLETelkConverser converser(ble, settings, std::make_shared<NullCancellable>());
            const CmdResp<CBytes> r = converser.converse(":e1\r");
            EXPECT_EQ(r.valid, p.cut);
            if (p.cut) {
                EXPECT_EQ(r.value()[0], '=');
                EXPECT_EQ(r.value().size(), ReplyAssembler::kMaxReplyBytes);
            } else {
                EXPECT_EQ(r.ret.type, CmdRetType_::Other);
            }
            EXPECT_EQ(ble->writes, 1);
            // Rejected above the transport.
            auto telk = Telk::Test::stackOver(
                std::make_shared<BLETelkConverser>(ble, settings, std::make_shared<NullCancellable>()));
            ble->answers = {endless, endless};
            EXPECT_EQ(telk.telk->converse(CBytes(":e1\r")).ret.type, CmdRetType_::Other);
        }
    }
}

// ------------------------------------------------------------ transport

namespace {

ServiceScript dataService(QList<BLECharacteristic> characteristics, quint16 uuid = 0xA002)
{
    ServiceScript s;
    s.uuid = QBluetoothUuid(uuid);
    s.characteristics = std::move(characteristics);
    return s;
}

BLECharacteristic writeChar() { return characteristic16(0xC302, P::Write | P::WriteNoResponse); }
BLECharacteristic notifyChar() { return characteristic16(0xC306, P::Notify, {descriptor16(0x2902)}); }

// Service objects with their details discovered, as the connection helper
// hands them to the transport.
class TelkBLETest : public ::testing::Test {
protected:
    std::shared_ptr<BLEServiceInfo> addService(ServiceScript script, unsigned int pollLimit = 5)
    {
        auto fake = std::make_unique<FakeBLEService>(std::move(script));
        fakes.push_back(fake.get());
        auto service = makeSharedQObject<BLEServiceInfo>(std::move(fake), pollLimit);
        QSignalSpy done(service.get(), &BLEServiceInfo::discoverDetailFinished);
        emit service->triggerDiscoverDetail();
        EXPECT_TRUE(Telk::Test::waitUntil([&] { return done.count() > 0; }));
        map.insert(service, service->getCharacteristics());
        return service;
    }

    BLEServiceMap map;
    std::vector<FakeBLEService*> fakes;
};

}  // namespace

TEST_F(TelkBLETest, ValidOnlyWithTheDataServiceAndBothCharacteristics)
{
    const struct {
        const char* name;
        ServiceScript service;
        bool valid;
    } cases[] = {
        {"both", dataService({notifyChar(), writeChar()}), true},
        {"no notify characteristic", dataService({writeChar()}), false},
        {"no write characteristic", dataService({notifyChar()}), false},
        {"another service", dataService({writeChar(), notifyChar()}, 0xA003), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        map.clear();
        addService(dataService({}, 0x1800));
        addService(c.service);
        TelkBLE ble(nullptr, map);
        EXPECT_EQ(ble.valid(), c.valid);
    }
    map.clear();
    EXPECT_FALSE(TelkBLE(nullptr, map).valid()) << "no services at all";
}

TEST_F(TelkBLETest, WritesFramesAndReadsNotificationsOfTheDataService)
{
    addService(dataService({}, 0x180F));
    addService(dataService({writeChar(), notifyChar()}));
    FakeBLEService* fake = fakes.back();
    TelkBLE ble(nullptr, map);

    EXPECT_TRUE(ble.write(":e1\r"));
    const auto writes = fake->writes();
    ASSERT_EQ(writes.size(), 1);
    EXPECT_EQ(writes[0].uuid, QBluetoothUuid(quint16(0xC302)));
    EXPECT_EQ(writes[0].data, ":e1\r");
    EXPECT_TRUE(fakes.front()->writes().isEmpty());

    fake->notify(0xC306, "=02");
    fake->notify(0xC306, "0B03\r");
    EXPECT_EQ(ble.read(ble.notificationWaitMs()).StdString(), "=02");
    EXPECT_EQ(ble.read(ble.notificationWaitMs()).StdString(), "0B03\r");
    EXPECT_TRUE(ble.read(ble.notificationWaitMs()).empty()) << "nothing more within the wait";

    fake->notify(0xC306, "=stale\r");
    ble.clearReadBuffer();
    EXPECT_TRUE(ble.read(ble.notificationWaitMs()).empty());
}

// A notification without bytes is neither a reply nor the end of one. Read
// as an empty reply it ended the wait as a silence would: the frame was
// resent while its reply lay queued behind it.
TEST_F(TelkBLETest, EmptyNotificationsAreIgnored)
{
    const struct {
        const char* name;
        std::vector<QByteArray> notifications;
    } cases[] = {
        {"before the reply", {"", "=020B03\r"}},
        {"inside a split reply", {"=020B", "", "03\r"}},
        {"several", {"", "", "=020B", "", "", "03\r"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        map.clear();
        fakes.clear();
        ServiceScript script = dataService({writeChar(), notifyChar()});
        script.onWrite = [&c](FakeBLEService& service, const BLECharacteristic&, const QByteArray&) {
            for (const QByteArray& n : c.notifications)
                service.notify(0xC306, n);
        };
        addService(script, 2);
        BLETelkConverser conv(std::make_shared<TelkBLE>(nullptr, map), Telk::Test::makeSettings(200, 2),
                              std::make_shared<NullCancellable>());
        std::atomic<bool> done {false};
        CmdResp<CBytes> r(CmdRetType_::Other);
        std::thread link([&] {
            r = conv.converse(CBytes(":e1\r"));
            done = true;
        });
        EXPECT_TRUE(Telk::Test::waitUntil([&] { return done.load(); }));
        link.join();
        ASSERT_EQ(r.ret.type, CmdRetType_::Ok);
        EXPECT_EQ(r.value().StdString(), "=020B03\r");
        EXPECT_EQ(fakes.back()->writes().size(), 1);
    }
}

TEST_F(TelkBLETest, WithoutTheDataServiceNothingIsSent)
{
    addService(dataService({writeChar(), notifyChar()}, 0x1800));
    TelkBLE ble(nullptr, map);
    EXPECT_FALSE(ble.write(":e1\r"));
    EXPECT_TRUE(fakes.front()->writes().isEmpty());
    EXPECT_TRUE(ble.read(ble.notificationWaitMs()).empty());
    ble.clearReadBuffer();
}

// The Bluetooth LE read time-out changed while connected: the link's next
// send waits what whoever bounds a wait for the link's sends (the let-go)
// reads from the settings at the same moment, not the wait fixed when the
// data service was found.
TEST_F(TelkBLETest, TheWaitOfEachSendFollowsTheReadTimeOutChangedAfterConnecting)
{
    auto settings = Telk::Test::makeSettings(200, 0);
    // The settings read a Bluetooth LE choice as such only where the
    // platform has the transport.
    struct BleAvailable {
        BleAvailable() { recordITelkBLEImpl(true); }
        ~BleAvailable() { recordITelkBLEImpl(false); }
    } available;
    settings->setType(ConnectionType_::BLE);
    ASSERT_EQ(settings->type(), ConnectionType_::BLE);
    settings->setReadTimeoutMs_BLE(100);
    // Found as the connection finds it: the poll limit from the time-out
    // then in force. The controller never answers.
    addService(dataService({writeChar(), notifyChar()}),
               BLETelkConnectableHelper::notifyPollLimit(settings->readTimeoutMsForType()));
    const auto stack =
        BLETelkDeviceFactory(settings, std::make_shared<NullCancellable>()).make(nullptr, map);
    const std::shared_ptr<ITelkConverser>& converser = std::get<1>(stack);

    settings->setReadTimeoutMs_BLE(1500);
    const long long bound = settings->sendWaitMsForType();
    ASSERT_GT(bound, 1500);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(converser->converse(TelkCmd(AXIS1, 'K')).ret.type, CmdRetType_::Timeout);
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    EXPECT_GE(waited.count(), bound) << "the send ended before the wait the let-go counts";
    EXPECT_EQ(fakes.back()->writes().size(), 1);

    // Lowered: both read the new time-out at once.
    for (const int timeoutMs : {1500, 100, 4000}) {
        settings->setReadTimeoutMs_BLE(timeoutMs);
        EXPECT_EQ(TelkBLE(nullptr, map, settings).notificationWaitMs(),
                  static_cast<unsigned>(settings->sendWaitMsForType()))
            << timeoutMs;
    }
}
