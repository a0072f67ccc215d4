// Pointing-model sharing: what the page lists from the replies of other
// copies, what it refuses, and what loading a listed model does.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "link/udp/QtUDPBroadcaster.h"
#include "mount/connect/WritableMountConnection.h"
#include "mount/fakes/MountWorld.h"
#include "net/NetTestSupport.h"
#include "net/MzaServer.h"
#include "net/NetServer.h"
#include "net/PMSharing.h"
#include "net/fakes/LoopbackClient.h"
#include "net/fakes/ScriptedBroadcaster.h"
#include "pointing/model/DefaultAlignmentData.h"

using namespace Telk;
using namespace Telk::Test;
using MountTest::MountWorld;

namespace {

// A model as another copy would send it.
TransportAlignmentData modelOf(MountIdentity identity, Nullable<long long> alignTime)
{
    TransportAlignmentData tad;
    tad.identity = identity;
    tad.alignmentData = DefaultAlignmentData::makeDefault(identity.mountMode, tad.location);
    tad.alignmentData.alignMethod = 1;
    if (alignTime)
        tad.alignmentData.alignTime = alignTime.value();
    return tad;
}

const MountIdentity kOtherMount{{3, 16, 33}, MountMode_::AZ, 3};

std::string alignmentReply(const TransportAlignmentData& tad)
{
    return "Ok,AlignmentDataGet," + tad.toString(kBuiltInKeys);
}

// Local time is UTC while a test runs, so that alignment times read plainly.
struct UtcZone {
    UtcZone()
    {
        const char* tz = std::getenv("TZ");
        if (tz)
            saved = tz;
        had = tz != nullptr;
        setenv("TZ", "UTC0", 1);
        tzset();
    }
    ~UtcZone()
    {
        if (had)
            setenv("TZ", saved.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    std::string saved;
    bool had = false;
};

struct SharingRig {
    MountWorld world;
    std::shared_ptr<WritableMountConnection> connection = std::make_shared<WritableMountConnection>();
    std::shared_ptr<ScriptedBroadcaster> network = std::make_shared<ScriptedBroadcaster>();
    std::shared_ptr<MountTest::RecordingMessageSink> messages = std::make_shared<MountTest::RecordingMessageSink>();
    std::shared_ptr<MemoryKVStore> store = std::make_shared<MemoryKVStore>();
    std::unique_ptr<PMSharing> sharing = std::make_unique<PMSharing>(
        world.alignmentStore, connection, network, messages, store, std::chrono::milliseconds(5));

    // Queues the replies and waits until the client has taken them.
    void receive(const std::vector<std::pair<std::string, std::string>>& replies)
    {
        for (const auto& [from, bytes] : replies)
            network->reply(from, bytes);
        ASSERT_TRUE(network->waitDelivered());
    }
    std::vector<std::string> column(char which)
    {
        std::vector<std::string> out;
        for (const AstroListUIItem& row : sharing->list())
            out.push_back(which == 'a' ? row.a : which == 'b' ? row.b : which == 'c' ? row.c : row.d);
        return out;
    }
};

}  // namespace

TEST(PMSharingTest, AsksOtherCopiesOnlyWhileThePageShowsAndThisCopyDoesNotServe)
{
    SharingRig r;
    QSignalSpy values(r.sharing.get(), &PMSharing::valueChanged);

    // Sharing my own model: the page asks nobody.
    r.sharing->setServing(true);
    r.sharing->setActive(true);
    EXPECT_EQ(r.network->running(), 0);
    EXPECT_TRUE(r.network->passes().empty());

    // Not sharing: both requests go out to the remote port.
    r.sharing->setServing(false);
    ASSERT_TRUE(waitUntil([&] { return !r.network->passes().empty(); }));
    const ScriptedBroadcaster::Pass first = r.network->passes().front();
    EXPECT_EQ(first.port, 11881);
    EXPECT_EQ(first.messages, (std::vector<std::string>{"AlignmentDataGet", "ServerDeviceNameGet"}));
    EXPECT_EQ(values.count(), 2);

    // Leaving the page ends the asking.
    r.sharing->setActive(false);
    EXPECT_TRUE(r.network->waitStopped());
}

TEST(PMSharingTest, ANewRemotePortIsStoredAndTheClientMovesToIt)
{
    SharingRig r;
    r.sharing->setActive(true);
    ASSERT_TRUE(waitUntil([&] { return !r.network->passes().empty(); }));

    r.sharing->setRemotePort(12000);
    EXPECT_EQ(r.store->loadInt("pmSharing.remotePort", 0), 12000);
    EXPECT_EQ(r.sharing->remotePort(), 12000);
    ASSERT_TRUE(waitUntil([&] { return r.network->passes().back().port == 12000; }));
    EXPECT_TRUE(waitUntil([&] { return r.network->running() == 1; }));

    const int writes = r.store->writeCount();
    r.sharing->setRemotePort(12000);
    EXPECT_EQ(r.store->writeCount(), writes);
}

TEST(PMSharingTest, RowsShowEachModelOnceWithItsSender)
{
    UtcZone utc;
    SharingRig r;
    r.sharing->setActive(true);
    const TransportAlignmentData early = modelOf(kOtherMount, 1710936000000LL);   // 2024-03-20 12:00:00
    const TransportAlignmentData later = modelOf(kOtherMount, 1710939600000LL);   // an hour on, re-aligned
    const TransportAlignmentData untimed = modelOf({{1, 2, 0xAB}, MountMode_::EQ, 6}, {});

    r.receive({{"192.0.2.7", alignmentReply(early)},
               {"192.0.2.7", alignmentReply(early)},  // the same reply again
               {"198.51.100.7", alignmentReply(early)},  // the same device on another network
               {"192.0.2.7", alignmentReply(later)},
               {"192.0.2.9", alignmentReply(untimed)},
               {"192.0.2.9", alignmentReply(untimed)}});
    EXPECT_EQ(r.column('a'), (std::vector<std::string>{"AZ", "AZ", "EQ"}));
    EXPECT_EQ(r.column('b'), (std::vector<std::string>{"192.0.2.7", "192.0.2.7", "192.0.2.9"}));
    EXPECT_EQ(r.column('c'), (std::vector<std::string>{"3.16.21", "3.16.21", "1.2.AB"}));
    EXPECT_EQ(r.column('d'), (std::vector<std::string>{"2024-03-20 12:00:00", "2024-03-20 13:00:00", ""}));

    // A device name names every row of its sender.
    r.receive({{"192.0.2.7", "Ok,ServerDeviceNameGet,observatory"}});
    EXPECT_EQ(r.column('b'),
              (std::vector<std::string>{"192.0.2.7 observatory", "192.0.2.7 observatory", "192.0.2.9"}));

    // Opening the page again starts a fresh list; names are remembered.
    r.sharing->setActive(false);
    r.sharing->setActive(true);
    EXPECT_TRUE(r.sharing->list().empty());
    r.receive({{"192.0.2.7", alignmentReply(early)}});
    EXPECT_EQ(r.column('b'), (std::vector<std::string>{"192.0.2.7 observatory"}));
}

TEST(PMSharingTest, RepliesThatAreNotWholeModelsChangeNothing)
{
    SharingRig r;
    r.sharing->setActive(true);
    const std::string good = modelOf(kOtherMount, 1710936000000LL).toString(kBuiltInKeys);
    std::string flipped = good;
    flipped[20] = flipped[20] == 'A' ? 'B' : 'A';
    QSignalSpy listChanged(r.sharing.get(), &PMSharing::listChanged);

    r.receive({{"192.0.2.7", "Ok,AlignmentDataGet"},
               {"192.0.2.7", "Ok,AlignmentDataGet," + good + ",extra"},
               {"192.0.2.7", "Error,AlignmentDataGet," + good},
               {"192.0.2.7", "Ok,SomethingElse," + good},
               {"192.0.2.7", "Ok,AlignmentDataGet,not a model"},
               {"192.0.2.7", "Ok,AlignmentDataGet," + flipped},
               {"192.0.2.7", "Ok,AlignmentDataGet," + good.substr(0, good.size() - 8)},
               {"192.0.2.7", "Ok,ServerDeviceNameGet," + std::string(300, 'n')}});
    QCoreApplication::processEvents();
    EXPECT_TRUE(r.sharing->list().empty());
    EXPECT_EQ(listChanged.count(), 0);
}

TEST(PMSharingTest, ReceivedModelsAndNamesAreBounded)
{
    SharingRig r;
    r.sharing->setActive(true);
    std::vector<std::pair<std::string, std::string>> flood;
    for (int i = 0; i < 100; ++i) {
        const std::string from = "198.51.100." + std::to_string(i);
        flood.push_back({from, alignmentReply(modelOf(kOtherMount, 1710936000000LL + i))});
        flood.push_back({from, "Ok,ServerDeviceNameGet,device" + std::to_string(i)});
    }
    r.receive(flood);
    const std::vector<std::string> senders = r.column('b');
    ASSERT_EQ(senders.size(), PMSharing::kMaxModels);
    // The first ones stay; later ones do not push them out.
    EXPECT_EQ(senders.front(), "198.51.100.0 device0");
    EXPECT_EQ(senders.back(), "198.51.100.31 device31");
}

TEST(PMSharingTest, LoadingAListedModel)
{
    SharingRig r;
    r.sharing->setActive(true);
    const TransportAlignmentData other = modelOf(kOtherMount, 1710936000000LL);
    r.receive({{"192.0.2.7", alignmentReply(other)}});
    ASSERT_EQ(r.sharing->list().size(), 1u);

    // Out of the list: nothing.
    r.sharing->loadItem(-1);
    r.sharing->loadItem(1);
    EXPECT_TRUE(r.messages->texts().empty());
    EXPECT_EQ(r.world.alignmentStore->alignedStarCount(), 0);

    // A connected mount of another kind: refused, the model in force stays.
    const std::shared_ptr<Mount> mount = r.world.makeEmulatedMount(MountMode_::EQ);
    ASSERT_TRUE(mount);
    r.connection->setMount(mount);
    const TransportAlignmentData before = r.world.alignmentStore->getTad();
    r.sharing->loadItem(0);
    EXPECT_EQ(r.messages->texts(), (std::vector<std::string>{"Pointing model does not match mount"}));
    EXPECT_EQ(r.world.alignmentStore->getTad(), before);

    // A model of the connected mount loads.
    r.messages->clear();
    const TransportAlignmentData own = modelOf(MountWorld::emulatorIdentity(MountMode_::EQ), 1710937000000LL);
    r.receive({{"192.0.2.8", alignmentReply(own)}});
    r.sharing->loadItem(1);
    EXPECT_EQ(r.messages->texts(), (std::vector<std::string>{"Pointing model loaded"}));
    EXPECT_EQ(r.world.alignmentStore->alignedStarCount(), 1);

    // Without a mount the user's choice loads any listed model.
    r.connection->setMount(nullptr);
    r.messages->clear();
    r.sharing->loadItem(0);
    EXPECT_EQ(r.messages->texts(), (std::vector<std::string>{"Pointing model loaded"}));
    EXPECT_EQ(r.world.perMountData->mountIdentity(), kOtherMount);
}

TEST(PMSharingTest, GoesWhileItsClientIsWaitingForTheNextRound)
{
    auto r = std::make_unique<SharingRig>();
    // A round long enough that the client is surely inside its wait.
    r->sharing = std::make_unique<PMSharing>(r->world.alignmentStore, r->connection, r->network, r->messages,
                                             r->store, std::chrono::hours(1));
    r->sharing->setActive(true);
    ASSERT_TRUE(waitUntil([&] { return !r->network->passes().empty(); }));
    r->sharing.reset();
    EXPECT_EQ(r->network->running(), 0);
}

// Two copies on one machine, over loopback only: the first shares its
// model through its text-protocol server, the second finds it and loads it.
TEST(PMSharingTest, TwoCopiesShareAModelOverLoopback)
{
    // The sharing copy.
    MountWorld first;
    first.perMountData->initWithMount(kOtherMount);
    auto firstConnection = std::make_shared<WritableMountConnection>();
    auto firstSharing = std::make_shared<PMSharing>(first.alignmentStore, firstConnection,
                                                    std::make_shared<ScriptedBroadcaster>(), first.messages,
                                                    first.store);
    auto netServer = std::make_shared<NetServer>();
    const std::uint16_t port = freePort();
    first.store->saveInt(MzaServer::kPortKey, port);
    auto server = std::make_shared<MzaServer>(first.location, first.astroCalc, first.astroClock, firstConnection,
                                              first.alignmentStore, firstSharing, netServer, first.store);
    drain(netServer->thread());
    firstSharing->setServing(true);

    // The copy whose page asks; its broadcasts go to loopback only.
    SharingRig second;
    auto loopbackOnly = std::make_shared<QtUDPBroadcaster>(
        [] { return LocalBroadcastAddrList{{QHostAddress::LocalHost, QHostAddress::LocalHost}}; }, 0);
    second.sharing = std::make_unique<PMSharing>(second.world.alignmentStore, second.connection, loopbackOnly,
                                                 second.messages, second.store, std::chrono::milliseconds(50));
    second.sharing->setRemotePort(port);
    second.sharing->setActive(true);
    ASSERT_TRUE(waitUntil([&] { return second.sharing->list().size() == 1; }, std::chrono::seconds(5)));
    const AstroListUIItem row = second.sharing->list().front();
    EXPECT_EQ(row.a, "AZ");
    EXPECT_EQ(row.c, "3.16.21");
    EXPECT_EQ(row.b.rfind("127.0.0.1", 0), 0u) << row.b;
    // The device name follows in the same round or the next.
    EXPECT_TRUE(waitUntil([&] { return second.sharing->list().front().b.size() > std::string("127.0.0.1").size(); }));

    second.sharing->loadItem(0);
    EXPECT_EQ(second.messages->texts(), (std::vector<std::string>{"Pointing model loaded"}));
    EXPECT_EQ(second.world.perMountData->mountIdentity(), kOtherMount);
    EXPECT_EQ(second.world.alignmentStore->getTad().alignmentData, first.alignmentStore->getTad().alignmentData);
    // The last request is answered (on this thread's pointing model)
    // before the server goes.
    second.sharing.reset();
    std::atomic<bool> idle{false};
    QThreadPoster::post(netServer->thread(), [&idle] { idle = true; });
    EXPECT_TRUE(waitUntil([&] { return idle.load(); }));
}
