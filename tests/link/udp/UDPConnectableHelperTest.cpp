#include <gtest/gtest.h>

#include <QSignalSpy>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>

#include "core/threads/NullCancellable.h"
#include "link/fakes/ConnectTestUtil.h"
#include "link/connect/IConnectableSearchResult.h"
#include "link/fakes/LinkTestUtil.h"
#include "link/fakes/LoopbackMount.h"
#include "link/udp/QtUDPBroadcaster.h"
#include "link/fakes/ScriptedTelkDevice.h"
#include "link/udp/UDPConnectableHelper.h"
#include "link/udp/UDPTelkDeviceFactory.h"

using namespace Telk;
using namespace Telk::Test;

namespace {

// The access point's stand-in address: nothing listens there unless a
// test puts a mount on it.
const UdpRemoteHost kAccessPoint{"127.0.0.41", "127.0.0.255"};

// Holds the threads that pass it while it is closed, so that a test sees
// an attempt under way: the helper refuses to start another meanwhile.
class Gate {
public:
    void pass()
    {
        std::unique_lock<std::mutex> l(m_);
        waiting_ = !open_;
        cv_.wait(l, [this] { return open_; });
        waiting_ = false;
    }
    void close()
    {
        std::lock_guard<std::mutex> l(m_);
        open_ = false;
    }
    void open()
    {
        {
            std::lock_guard<std::mutex> l(m_);
            open_ = true;
        }
        cv_.notify_all();
    }
    bool waiting()
    {
        std::lock_guard<std::mutex> l(m_);
        return waiting_;
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool open_ = true;
    bool waiting_ = false;
};

// A Wi-Fi factory whose devices answer the version read as the test says
// per remote address (nothing goes on the wire); each stack is made once
// past the gate.
class ScriptedUDPFactory : public IUDPTelkDeviceFactory {
public:
    struct Call {
        std::string localIp;
        UdpRemoteHost remote;
        bool operator==(const Call& o) const { return localIp == o.localIp && remote == o.remote; }
    };

    Stack make(const std::string& localIp, const UdpRemoteHost& remote) override
    {
        gate.pass();
        auto d = std::make_shared<ScriptedTelkDevice>();
        int version = -1;
        {
            std::lock_guard<std::mutex> l(m);
            calls.push_back({localIp, remote});
            if (auto it = versions.find(remote.ip); it != versions.end())
                version = it->second;
        }
        d->onReadVersion = [version](AXISID) {
            return version < 0 ? CmdResp<int>(CmdRetType_::Timeout) : CmdResp<int>::ok(version);
        };
        return Stack(d, nullptr, nullptr, nullptr);
    }
    std::vector<Call> takeCalls()
    {
        std::lock_guard<std::mutex> l(m);
        return std::exchange(calls, {});
    }

    std::mutex m;
    std::map<std::string, int> versions;  // remote ip -> version read
    std::vector<Call> calls;
    Gate gate;
};

// A broadcaster that only counts, with an optional delay, for the modes
// that must not search.
class CountingBroadcaster : public IUDPBroadcaster {
public:
    std::list<UDPBroadcasterResult> broadcast(const CBytes&) override
    {
        ++calls;
        std::this_thread::sleep_for(delay);
        return {};
    }
    void broadcastLoop(std::uint16_t, const std::list<CBytes>&, StopRule, ReplyHandler) override {}
    std::string broadcastInfoText() override { return {}; }
    std::atomic<int> calls{0};
    std::chrono::milliseconds delay{0};
};

// Passes everything to a broadcaster; a search waits at the gate first.
class GatedBroadcaster : public IUDPBroadcaster {
public:
    explicit GatedBroadcaster(std::shared_ptr<IUDPBroadcaster> inner) : inner_(std::move(inner)) {}

    std::list<UDPBroadcasterResult> broadcast(const CBytes& message) override
    {
        gate.pass();
        return inner_->broadcast(message);
    }
    void broadcastLoop(std::uint16_t port, const std::list<CBytes>& messages, StopRule stop,
                       ReplyHandler onReply) override
    {
        inner_->broadcastLoop(port, messages, std::move(stop), std::move(onReply));
    }
    std::string broadcastInfoText() override { return inner_->broadcastInfoText(); }

    Gate gate;

private:
    std::shared_ptr<IUDPBroadcaster> inner_;
};

// A helper searching through a real broadcaster aimed at loopback mounts.
struct WifiRig {
    std::vector<std::unique_ptr<LoopbackMount>> mounts;
    std::shared_ptr<ConnectionSettings> settings = makeSettings(100, 0);
    std::shared_ptr<ScriptedUDPFactory> factory = std::make_shared<ScriptedUDPFactory>();
    std::shared_ptr<GatedBroadcaster> broadcaster;
    std::unique_ptr<HelperRecorder> rec;
    std::unique_ptr<UDPConnectableHelper> helper;

    // pairs: (local address, mount address) the broadcaster sends through.
    WifiRig(const std::vector<std::string>& mountAddresses, std::vector<std::pair<std::string, std::string>> pairs)
        : mounts(LoopbackMount::onAddresses(mountAddresses))
    {
        const std::uint16_t port = mounts[0]->port();
        auto onLoopback = std::make_shared<QtUDPBroadcaster>(
            [pairs] {
                LocalBroadcastAddrList out;
                for (const auto& [l, b] : pairs)
                    out.emplace_back(QHostAddress(QString::fromStdString(l)), QHostAddress(QString::fromStdString(b)));
                return out;
            },
            port);
        broadcaster = std::make_shared<GatedBroadcaster>(onLoopback);
        helper = std::make_unique<UDPConnectableHelper>(settings, broadcaster, factory, kAccessPoint);
        rec = std::make_unique<HelperRecorder>(*helper);
    }
    ~WifiRig()
    {
        broadcaster->gate.open();
        factory->gate.open();
        helper.reset();  // waits for a running attempt before the recorder goes
    }

    LoopbackMount& mount(const std::string& address)
    {
        for (auto& m : mounts)
            if (m->address() == address)
                return *m;
        throw std::out_of_range(address);
    }
};

}  // namespace

// One mount answers; the access point is probed (and is silent); the list
// holds that mount, and the helper connects to it through the interface the
// answer came in on.
TEST(UDPConnectableHelper, FindsOneMountAndConnects)
{
    WifiRig rig({"127.0.0.23"}, {{"127.0.0.1", "127.0.0.23"}});
    QSignalSpy listChanged(rig.helper.get(), &IConnectableHelper::devicesListChanged);
    rig.helper->startConnect();
    EXPECT_FALSE(rig.helper->devicesList().isValid());
    ASSERT_TRUE(rig.rec->waitSetups(1));

    EXPECT_EQ(rig.rec->statuses(),
              (std::vector<Status>{{true, "", ""}, {true, "Searching", ""}, {true, "Connecting", ""}}));
    const DeviceSetupFinishedData d = rig.rec->setups().front();
    EXPECT_EQ(d.wifiModuleAddress, "127.0.0.23");
    EXPECT_NE(d.device, nullptr);
    EXPECT_EQ(rig.factory->takeCalls(),
              (std::vector<ScriptedUDPFactory::Call>{{"", kAccessPoint}, {"127.0.0.1", {"127.0.0.23", "127.0.0.23"}}}));
    EXPECT_EQ(titles(rig.helper->devicesList()), std::vector<std::string>{"127.0.0.23"});
    EXPECT_TRUE(waitUntil([&] { return listChanged.count() == 2; }));
}

// Answers from several mounts, some twice (two interfaces, several sends),
// are listed once each, ordered by address text; with more than one the
// search ends for the user to choose, and a choice connects to that entry.
TEST(UDPConnectableHelper, ListsEachMountOnceInAddressOrder)
{
    WifiRig rig({"127.0.0.9", "127.0.0.10"},
                {{"127.0.0.1", "127.0.0.9"}, {"127.0.0.2", "127.0.0.9"}, {"127.0.0.1", "127.0.0.10"}});
    rig.factory->versions[kAccessPoint.ip] = 0x102703;  // the access point answers too
    rig.helper->startConnect();
    ASSERT_TRUE(rig.rec->waitStatus("Search finished"));
    EXPECT_EQ(rig.rec->statuses().back(), Status(false, "Search finished", ""));
    EXPECT_TRUE(rig.rec->setups().empty());
    // Compared as text: ".10" sorts before ".41" and ".9".
    EXPECT_EQ(titles(rig.helper->devicesList()),
              (std::vector<std::string>{"127.0.0.10", kAccessPoint.ip, "127.0.0.9"}));
    rig.factory->takeCalls();

    rig.helper->selectDevice(3);
    rig.helper->selectDevice(-1);
    // The search may still be ending on the worker, which refuses a start
    // meanwhile: the choice is made again until its connect waits at the
    // gate, where no second one can start.
    rig.factory->gate.close();
    ASSERT_TRUE(waitUntil([&] {
        rig.helper->selectDevice(2);
        return rig.factory->gate.waiting();
    }));
    rig.factory->gate.open();
    ASSERT_TRUE(rig.rec->waitSetups(1));
    EXPECT_EQ(rig.rec->setups().front().wifiModuleAddress, "127.0.0.9");
    const auto calls = rig.factory->takeCalls();
    ASSERT_EQ(calls.size(), 1u);
    // The first interface that answered; no broadcast address on a choice.
    EXPECT_TRUE(calls[0].localIp == "127.0.0.1" || calls[0].localIp == "127.0.0.2") << calls[0].localIp;
    EXPECT_EQ(calls[0].remote, (UdpRemoteHost{"127.0.0.9", ""}));

    // A new search drops the old list: while it runs there is none to show
    // or choose from. The connect just made may be ending likewise.
    rig.broadcaster->gate.close();
    ASSERT_TRUE(waitUntil([&] {
        rig.helper->startConnect();
        return rig.broadcaster->gate.waiting();
    }));
    EXPECT_FALSE(rig.helper->devicesList().isValid());
    rig.helper->selectDevice(0);  // no list while searching: ignored
    rig.broadcaster->gate.open();
    ASSERT_TRUE(waitUntil([&] {
        const auto statuses = rig.rec->statuses();
        return std::count(statuses.begin(), statuses.end(), Status(false, "Search finished", "")) == 2;
    }));
    EXPECT_EQ(titles(rig.helper->devicesList()),
              (std::vector<std::string>{"127.0.0.10", kAccessPoint.ip, "127.0.0.9"}));
    rig.helper.reset();
    EXPECT_EQ(rig.rec->setups().size(), 1u);
}

// A filter on the model code (third version byte) leaves mounts out, both
// broadcast answers and the access point.
TEST(UDPConnectableHelper, FilterLeavesOutRejectedModels)
{
    WifiRig rig({"127.0.0.31", "127.0.0.32"}, {{"127.0.0.1", "127.0.0.31"}, {"127.0.0.1", "127.0.0.32"}});
    rig.mount("127.0.0.31").setVersion("032700");  // model code 0x00
    rig.mount("127.0.0.32").setVersion("032705");
    rig.factory->versions[kAccessPoint.ip] = 0x002703;  // model code 0x00
    std::vector<unsigned char> seen;
    rig.helper->setDeviceListFilter([&seen](unsigned char code) {
        seen.push_back(code);
        return code != 0x00;
    });
    rig.helper->startConnect();
    ASSERT_TRUE(rig.rec->waitSetups(1));
    EXPECT_EQ(rig.rec->setups().front().wifiModuleAddress, "127.0.0.32");
    EXPECT_EQ(titles(rig.helper->devicesList()), std::vector<std::string>{"127.0.0.32"});
    EXPECT_NE(std::find(seen.begin(), seen.end(), 0x05), seen.end());
}

// A mount in access-point mode that ignores broadcasts but answers the
// direct probe is found there and connected at once; a mount that answers
// the broadcast from the access-point address is not probed again.
TEST(UDPConnectableHelper, ProbesTheAccessPointOnlyWhenItDidNotAnswer)
{
    {
        WifiRig rig({"127.0.0.51"}, {{"127.0.0.1", "127.0.0.51"}});
        rig.mount("127.0.0.51").setVersion("");  // silent
        rig.factory->versions[kAccessPoint.ip] = 0x102703;
        rig.helper->startConnect();
        ASSERT_TRUE(rig.rec->waitSetups(1));
        EXPECT_EQ(rig.rec->setups().front().wifiModuleAddress, kAccessPoint.ip);
        EXPECT_EQ(rig.factory->takeCalls(),
                  (std::vector<ScriptedUDPFactory::Call>{{"", kAccessPoint}, {"", kAccessPoint}}));
    }
    {
        WifiRig rig({kAccessPoint.ip}, {{"127.0.0.1", kAccessPoint.ip}});
        rig.helper->startConnect();
        ASSERT_TRUE(rig.rec->waitSetups(1));
        EXPECT_EQ(rig.rec->setups().front().wifiModuleAddress, kAccessPoint.ip);
        EXPECT_EQ(rig.factory->takeCalls(),
                  (std::vector<ScriptedUDPFactory::Call>{{"127.0.0.1", {kAccessPoint.ip, kAccessPoint.ip}}}));
    }
}

// No mount anywhere: an empty list and the search ends.
TEST(UDPConnectableHelper, NothingFoundEndsTheSearch)
{
    WifiRig rig({"127.0.0.61"}, {{"127.0.0.1", "127.0.0.61"}});
    rig.mount("127.0.0.61").setVersion("");
    rig.helper->startConnect();
    ASSERT_TRUE(rig.rec->waitStatus("Search finished"));
    EXPECT_TRUE(rig.helper->devicesList().isValid());
    EXPECT_TRUE(rig.helper->devicesList().toList().isEmpty());
    EXPECT_TRUE(rig.rec->setups().empty());
}

// Fixed-address mode connects straight to the address of the settings,
// without any search.
TEST(UDPConnectableHelper, FixedAddressSkipsTheSearch)
{
    auto settings = makeSettings(100, 0);
    settings->setSearchIP(false);
    settings->setFixedIP("127.0.0.77");
    auto broadcaster = std::make_shared<CountingBroadcaster>();
    auto factory = std::make_shared<ScriptedUDPFactory>();
    auto helper = std::make_unique<UDPConnectableHelper>(settings, broadcaster, factory, kAccessPoint);
    HelperRecorder rec(*helper);
    helper->startConnect();
    ASSERT_TRUE(rec.waitSetups(1));
    helper.reset();
    EXPECT_EQ(rec.statuses(), (std::vector<Status>{{true, "", ""}, {true, "Connecting", ""}}));
    EXPECT_EQ(rec.setups().front().wifiModuleAddress, "127.0.0.77");
    EXPECT_EQ(factory->takeCalls(), (std::vector<ScriptedUDPFactory::Call>{{"", {"127.0.0.77", ""}}}));
    EXPECT_EQ(broadcaster->calls.load(), 0);
}

// Starts while a search runs do not start a second one; a selection made
// meanwhile is ignored too.
TEST(UDPConnectableHelper, OverlappingStartsRunOneSearch)
{
    auto broadcaster = std::make_shared<CountingBroadcaster>();
    broadcaster->delay = std::chrono::milliseconds(300);
    auto factory = std::make_shared<ScriptedUDPFactory>();
    factory->versions[kAccessPoint.ip] = 0x102703;
    auto helper = std::make_unique<UDPConnectableHelper>(makeSettings(100, 0), broadcaster, factory, kAccessPoint);
    HelperRecorder rec(*helper);
    helper->startConnect();
    helper->startConnect();
    helper->selectDevice(0);
    helper->startConnect();
    ASSERT_TRUE(rec.waitSetups(1));
    helper.reset();
    EXPECT_EQ(broadcaster->calls.load(), 1);
    EXPECT_EQ(rec.setups().size(), 1u);
}

// ------------------------------------------------- with the real stack

// The Wi-Fi factory's stack reaches the mount it was made for.
TEST(UDPConnectableHelper, HandsOverAWorkingStack)
{
    auto mounts = LoopbackMount::onAddresses({"127.0.0.71", "127.0.0.72"});
    const std::uint16_t port = mounts[0]->port();
    auto settings = makeSettings(200, 1);
    auto broadcaster = std::make_shared<QtUDPBroadcaster>(
        [] {
            return LocalBroadcastAddrList{{QHostAddress("127.0.0.1"), QHostAddress("127.0.0.71")}};
        },
        port);
    auto factory = std::make_shared<UDPTelkDeviceFactory>(settings, std::make_shared<NullCancellable>(), port);
    // The access-point stand-in is the second mount, which ignores broadcasts
    // here because none is sent to it.
    auto helper = std::make_unique<UDPConnectableHelper>(settings, broadcaster, factory,
                                                         UdpRemoteHost{"127.0.0.72", "127.0.0.255"});
    HelperRecorder rec(*helper);
    helper->startConnect();
    ASSERT_TRUE(rec.waitStatus("Search finished"));
    EXPECT_EQ(titles(helper->devicesList()), (std::vector<std::string>{"127.0.0.71", "127.0.0.72"}));
    // The probe read the access point's version over the real stack.
    EXPECT_EQ(mounts[1]->frames(), std::vector<std::string>{":e1"});

    helper->selectDevice(1);
    ASSERT_TRUE(rec.waitSetups(1));
    helper.reset();
    const DeviceSetupFinishedData d = rec.setups().front();
    EXPECT_EQ(d.wifiModuleAddress, "127.0.0.72");
    ASSERT_TRUE(d.converser && d.transportConverser && d.converserTimeout && d.device);
    const CmdResp<int> v = d.device->initReadMCVersion(AXIS1);
    ASSERT_TRUE(v.isOk());
    EXPECT_EQ(v.value(), 0x102703);
    EXPECT_EQ(mounts[1]->frames(), (std::vector<std::string>{":e1", ":e1"}));

    // Fixed-address mode: the stack goes to the configured address.
    settings->setSearchIP(false);
    settings->setFixedIP("127.0.0.71");
    helper = std::make_unique<UDPConnectableHelper>(settings, broadcaster, factory,
                                                    UdpRemoteHost{"127.0.0.72", "127.0.0.255"});
    HelperRecorder rec2(*helper);
    helper->startConnect();
    ASSERT_TRUE(rec2.waitSetups(1));
    helper.reset();
    const size_t before = mounts[0]->frames().size();
    EXPECT_TRUE(rec2.setups().front().device->updateAxisStatus(AXIS1).ret.type != CmdRetType_::Timeout);
    EXPECT_EQ(mounts[0]->frames().size(), before + 1);
    EXPECT_EQ(mounts[0]->frames().back(), ":f1");
}
