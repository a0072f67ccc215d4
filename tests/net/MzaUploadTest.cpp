#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>
#include <limits>
#include <thread>

#include <fstream>

#include "common/LogCapture.h"
#include "mount/connect/WritableMountConnection.h"
#include "mount/fakes/FakeMount.h"
#include "mount/trail/TrailPointsParam.h"
#include "net/MountServerRig.h"
#include "net/MzaTestRig.h"
#include "net/RequestArrival.h"
#include "net/TrailUploadReader.h"
#include "net/fakes/AnswerTimes.h"
#include "net/fakes/UploadBlock.h"

using namespace Telk;
using namespace Telk::Test;

namespace {

// The block read whole, as one piece.
bool parse(const std::string& bytes, TrailPointsParam& param)
{
    TrailUploadReader reader;
    reader.feed(bytes.data(), bytes.size());
    if (reader.state() != TrailUploadReader::State::Done)
        return false;
    param = reader.take().param;
    return true;
}

// 2024-03-20 12:00:00.500 UTC
constexpr long long kNoonAndAHalfSecond = 1710936000500LL;

// This process's resident memory, in MB.
double residentMb()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            double kb = 0;
            status >> kb;
            return kb / 1024;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

}  // namespace

TEST(MzaUploadTest, AValidBlockGivesTheTrail)
{
    UploadBlock block;
    block.kind = 0x00000103;  // only the low byte counts
    block.extension = std::string("\x01\x02\x00\xff whatever", 13);
    block.points = {{0.5, -0.25}, {0.51, -0.24}, {0.52, -0.23}};
    TrailPointsParam param;
    param.coordKind = 9;
    param.inRadians = false;
    ASSERT_TRUE(parse(block.bytes(), param));
    EXPECT_EQ(param.name, "ISS");
    EXPECT_EQ(param.startUnixMs, kNoonAndAHalfSecond);
    EXPECT_EQ(param.intervalUs, 1000000u);
    EXPECT_EQ(param.coordKind, 0u);
    EXPECT_TRUE(param.inRadians);
    ASSERT_EQ(param.points.size(), 3u);
    EXPECT_EQ(param.points[2].coord1, 0.52);
    EXPECT_EQ(param.points[2].coord2, -0.23);
}

TEST(MzaUploadTest, NamesAndEmptyTrails)
{
    UploadBlock full;
    full.name = std::string(128, 'N');
    TrailPointsParam param;
    ASSERT_TRUE(parse(full.bytes(), param));
    EXPECT_EQ(param.name, std::string(128, 'N'));

    UploadBlock cut;
    cut.name = std::string("abc", 3) + '\0' + std::string(124, 'z');
    ASSERT_TRUE(parse(cut.bytes(), param));
    EXPECT_EQ(param.name, "abc");

    // No points and no extension: 164 bytes.
    UploadBlock empty;
    EXPECT_EQ(empty.bytes().size(), 164u);
    ASSERT_TRUE(parse(empty.bytes(), param));
    EXPECT_TRUE(param.points.empty());
}

// A refused block fails with the reason of its own check and keeps no
// point; a block that ends early is still being read.
TEST(MzaUploadTest, BlocksThatAreRefused)
{
    using State = TrailUploadReader::State;
    struct Case {
        const char* why;
        std::function<void(UploadBlock&)> change;
        const char* failure;  // null: not refused, the block has not ended
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const char* const kTag = "unknown format tag";
    const char* const kNotANumber = "a point is not a number";
    const char* const kUploadMax = "more points than an upload may hold";
    const char* const kTrailMax = "more points than a trail can hold";
    const Case cases[] = {
        {"other version", [](UploadBlock& b) { b.tag = std::string("Mirazon2.0", 10) + '\0'; }, kTag},
        {"tag without its zero", [](UploadBlock& b) { b.tag = std::string("Mirazon1.0", 10) + 'X'; }, kTag},
        {"kind 4", [](UploadBlock& b) { b.kind = 4; }, "unknown coordinate kind"},
        {"kind 0x80", [](UploadBlock& b) { b.kind = 0x80; }, "unknown coordinate kind"},
        {"month 13", [](UploadBlock& b) { b.month = 13; }, "date or time out of range"},
        {"day 0", [](UploadBlock& b) { b.day = 0; }, "date or time out of range"},
        {"a point not a number", [nan](UploadBlock& b) { b.points = {{0.1, 0.2}, {nan, 0.2}}; }, kNotANumber},
        {"an infinite point", [](UploadBlock& b) { b.points = {{0.1, HUGE_VAL}}; }, kNotANumber},
        // Declared sizes beyond what can be followed, before any point.
        {"more points than 71.6 minutes hold",
         [](UploadBlock& b) {
             b.intervalUs = 1000000;
             b.declaredCount = 4295 + 2;
         },
         kTrailMax},
        {"two points without an interval",
         [](UploadBlock& b) {
             b.intervalUs = 0;
             b.declaredCount = 2;
         },
         kTrailMax},
        {"huge count", [](UploadBlock& b) { b.declaredCount = 0xFFFFFFFFu; }, kUploadMax},
        {"more points than an upload holds",
         [](UploadBlock& b) {
             b.intervalUs = 1;
             b.declaredCount = TrailUploadReader::kMaxPoints + 1;
         },
         kUploadMax},
        {"huge extension", [](UploadBlock& b) { b.extension = std::string(64 * 1024 + 1, 'e'); }, "extension too long"},
        // Ends early.
        {"fewer points than declared",
         [](UploadBlock& b) {
             b.points = {{0.1, 0.2}};
             b.declaredCount = 2;
         },
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        UploadBlock block;
        c.change(block);
        const std::string bytes = block.bytes();
        TrailUploadReader reader;
        reader.feed(bytes.data(), bytes.size());
        EXPECT_EQ(reader.state(), c.failure ? State::Failed : State::Reading);
        EXPECT_EQ(reader.failure(), c.failure ? c.failure : "");
        if (c.failure) {
            EXPECT_TRUE(reader.take().param.points.empty());
        }
    }
    // Cut anywhere in the header: read on, waiting for the rest.
    const std::string whole = UploadBlock().bytes();
    for (std::size_t n : {0u, 5u, 11u, 100u, 139u, 150u, 163u}) {
        SCOPED_TRACE(n);
        TrailUploadReader reader;
        reader.feed(whole.data(), n);
        EXPECT_EQ(reader.state(), State::Reading);
    }
}

// A block comes in pieces of any size: read a byte at a time it gives the
// same trail, and what follows it is left for the next request. A block
// declaring more points than an upload holds is refused from its header;
// one declaring as many is read on.
TEST(MzaUploadTest, ABlockIsReadAsItsPiecesCome)
{
    UploadBlock block;
    block.extension = "ext";
    block.points = {{0.5, -0.25}, {0.51, -0.24}};
    const std::string bytes = block.bytes() + "ServerVersion";
    TrailUploadReader reader;
    std::size_t used = 0;
    for (std::size_t i = 0; i < bytes.size() && reader.state() == TrailUploadReader::State::Reading; ++i)
        used += reader.feed(&bytes[i], 1);
    ASSERT_EQ(reader.state(), TrailUploadReader::State::Done);
    EXPECT_EQ(used, block.bytes().size());
    const TrailPointsParam param = reader.take().param;
    ASSERT_EQ(param.points.size(), 2u);
    EXPECT_EQ(param.points[1].coord2, -0.24);

    for (const std::uint32_t declared : {TrailUploadReader::kMaxPoints, TrailUploadReader::kMaxPoints + 1}) {
        SCOPED_TRACE(declared);
        UploadBlock header;
        header.intervalUs = 1000;
        header.declaredCount = declared;
        TrailUploadReader reader;
        reader.feed(header.bytes().data(), header.bytes().size());
        EXPECT_EQ(reader.state(), declared > TrailUploadReader::kMaxPoints ? TrailUploadReader::State::Failed
                                                                            : TrailUploadReader::State::Reading);
    }
}

TEST(MzaUploadTest, TheLongestTrailThatCanBeFollowedIsAccepted)
{
    // 4295 points one second apart end 4294 s after the first: inside
    // the 4294.967 s a trail can last.
    UploadBlock block;
    block.intervalUs = 1000000;
    block.points.assign(4295, {0.1, 0.2});
    TrailPointsParam param;
    ASSERT_TRUE(parse(block.bytes(), param));
    EXPECT_EQ(param.points.size(), 4295u);
    EXPECT_TRUE(param.refusal().empty());
}

// --- over TCP -------------------------------------------------------------------

TEST(MzaUploadTest, AFailedUploadIsAnsweredErrorAndTheClientDropped)
{
    MzaRig rig;
    rig.settle();
    UploadBlock bad;
    bad.tag = std::string("Mirazon9.9", 10) + '\0';
    // Whatever follows the block is not read, however long: the answer
    // still comes before the close.
    for (const std::string& after : {std::string(), std::string(8192, 'x')}) {
        SCOPED_TRACE(after.size());
        TcpClient client(rig.port);
        client.send(bad.request() + after);
        EXPECT_EQ(client.receive().substr(0, 22), "Error,TrackTrailPoints");
        EXPECT_TRUE(client.closedByServer());
        // The server goes on serving others.
        EXPECT_EQ(TcpClient(rig.port).request("ServerVersion"), "Ok,ServerVersion,2,4,18");
    }
}

TEST(MzaUploadTest, AnUploadWithoutAMountIsNotAnsweredOk)
{
    MzaRig rig;
    rig.settle();
    TcpClient client(rig.port);
    EXPECT_EQ(client.request(UploadBlock().request()), "Error,TrackTrailPoints");
}

TEST(MzaUploadTest, AClientThatGoesQuietIsDroppedAfterTheReadWait)
{
    MzaRig rig;  // waits 200 ms for each further piece
    rig.settle();
    TcpClient client(rig.port);
    const std::string block = UploadBlock().request();
    client.send(block.substr(0, 60));
    EXPECT_EQ(client.receive(3000), "Error,TrackTrailPoints");
    EXPECT_TRUE(client.closedByServer());
    EXPECT_EQ(UdpClient(rig.port).request("ServerVersion"), "Ok,ServerVersion,2,4,18");
}

TEST(MzaUploadTest, AClientThatTricklesCannotHoldTheServerPastTheDeadline)
{
    MzaRigOptions options;
    options.limits.uploadDeadline = std::chrono::milliseconds(300);
    MzaRig rig(options);
    rig.settle();
    TcpClient client(rig.port);
    const std::string block = UploadBlock().request();
    client.send(block.substr(0, 20));
    // One byte every 40 ms: never quiet for a whole read wait (200 ms),
    // but the block would take seconds.
    std::atomic<bool> stop{false};
    std::thread trickle([&] {
        for (std::size_t i = 20; i < block.size() && !stop; ++i) {
            client.send(block.substr(i, 1));
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
        }
    });
    // Trickled to its end the block would hold the server thread for
    // more than six seconds.
    UdpClient other(rig.port);
    const auto r = other.request("ServerVersion", 3000);
    stop = true;
    trickle.join();
    EXPECT_EQ(r, "Ok,ServerVersion,2,4,18");
    EXPECT_EQ(client.receive(1000).substr(0, 22), "Error,TrackTrailPoints");
}

TEST(MzaUploadTest, ShutdownDoesNotWaitForAnUploadToEnd)
{
    MzaRig rig;  // the whole upload may take 30 s
    rig.settle();
    TcpClient client(rig.port);
    const std::string block = UploadBlock().request();
    std::atomic<bool> started{false};
    std::atomic<bool> sentAll{false};
    std::thread trickle([&] {
        // The request's name and the format tag in one piece, then the rest
        // byte by byte.
        if (!client.send(block.substr(0, 30)))
            return;
        for (std::size_t i = 30; i < block.size(); ++i) {
            if (i + 1 == block.size())
                sentAll = true;
            if (!client.send(block.substr(i, 1)))
                return;
            started = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(40));
        }
    });
    ASSERT_TRUE(waitUntil([&] { return started.load(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    rig.server.reset();
    // Sent to its end the block would take more than six seconds.
    EXPECT_FALSE(sentAll);
    // The client's connection went with the server.
    trickle.join();
}

// A client that sends its block slowly holds up nobody: the block is read
// as it comes, and the clients of the text and one-letter servers are
// answered meanwhile as fast as ever.
TEST(MzaUploadTest, ASlowUploadHoldsUpNoOtherClient)
{
    AllServersRig r;
    TcpClient uploader(r.mzaPort);
    const std::string request = UploadBlock().request();
    uploader.send(request.substr(0, 30));
    std::atomic<bool> sentAll{false};
    std::thread trickle([&] {
        for (std::size_t i = 30; i < request.size(); ++i) {
            if (!uploader.send(request.substr(i, 1)))
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        sentAll = true;
    });
    std::optional<std::chrono::milliseconds> slowest{std::chrono::milliseconds(0)};
    while (!sentAll && slowest) {
        const auto round = slowestPlainAnswer(r.mzaPort, r.mcpPort, 1);
        slowest = round ? std::max(*slowest, *round) : round;
    }
    trickle.join();
    ASSERT_TRUE(slowest.has_value());
    EXPECT_LT(slowest->count(), 100);
    // The block ends, and the mount takes the trail.
    EXPECT_EQ(uploader.receive(), "Ok,TrackTrailPoints");
}

// A block declaring more points than an upload may hold (here four billion
// a microsecond apart) is refused from its header, before anything is
// stored, however much follows it.
TEST(MzaUploadTest, AnUploadDeclaredTooLargeIsRefusedBeforeItIsStored)
{
    MzaRig rig;
    rig.settle();
    UploadBlock huge;
    huge.intervalUs = 1;
    huge.declaredCount = 4000000000LL;
    const double before = residentMb();
    // The most this process holds while the block is sent: what a server
    // stores it lets go of once the upload fails.
    std::atomic<bool> sent{false};
    std::atomic<double> most{before};
    std::thread watch([&] {
        while (!sent) {
            most = std::max(most.load(), residentMb());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    TcpClient client(rig.port);
    client.send(huge.request());
    // Zero points, 64 MB of them, or until the server has closed.
    const std::string zeros(1 << 20, '\0');
    for (int mb = 0; mb < 64 && client.send(zeros); ++mb) {
    }
    const std::string answer = client.receive();
    sent = true;
    watch.join();
    EXPECT_EQ(answer.substr(0, 22), "Error,TrackTrailPoints");
    EXPECT_TRUE(client.closedByServer());
    EXPECT_LT(most - before, 16.0);
    EXPECT_EQ(UdpClient(rig.port).request("ServerVersion"), "Ok,ServerVersion,2,4,18");
}

namespace {

// How many log lines hold `part`.
int linesWith(LogCapture& log, const std::string& part)
{
    std::lock_guard<std::mutex> lock(log.m);
    return static_cast<int>(std::count_if(log.lines.begin(), log.lines.end(), [&](const std::string& l) {
        return l.find(part) != std::string::npos;
    }));
}

// The budget's own refusal of an upload, as the log says it.
const char* const kBudgetRefusal = "the uploads in progress hold too many points already";

}  // namespace

// Uploads in progress share one budget of points: 32 clients that each
// declare the most points an upload may hold get the budget's worth between
// them; the budget refuses the others from their header, and they are
// answered with the upload's error form. The budget holds the three shares,
// however much they and the others send; an upload that ends gives its
// share back, and a new one takes it.
TEST(MzaUploadTest, UploadsInProgressShareOneBudget)
{
    LogCapture log;
    const std::size_t share = std::size_t(TrailUploadReader::kMaxPoints) * 16;
    MzaRigOptions options;
    options.limits.uploadBudgetBytes = 3 * share;
    // No upload times out while the test runs: every refusal is the
    // budget's, however slowly the machine serves the clients.
    options.limits.uploadDeadline = std::chrono::minutes(10);
    options.limits.uploadQuiet = std::chrono::minutes(10);
    MzaRig rig(options);
    rig.settle();
    const TrailUploadBudget& budget = rig.server->uploadBudget();
    UploadBlock big;
    big.intervalUs = 4000;
    big.declaredCount = TrailUploadReader::kMaxPoints;
    const std::string header = big.request();
    // 2 MB of points at a time: a real trail, nowhere near the end.
    std::string points;
    for (int i = 0; i < (1 << 17); ++i)
        points += UploadBlock::point(0.1, 0.2);

    std::vector<std::unique_ptr<TcpClient>> clients;
    for (int i = 0; i < 32; ++i) {
        clients.push_back(std::make_unique<TcpClient>(rig.port));
        ASSERT_TRUE(clients.back()->send(header));
    }
    ASSERT_TRUE(waitUntil([&] { return linesWith(log, kBudgetRefusal) == 29; }));
    EXPECT_EQ(budget.held(), 3 * share);
    int refused = 0;
    std::vector<TcpClient*> uploading;
    for (auto& c : clients) {
        const std::string answer = c->receive(100);
        if (answer.rfind("Error,TrackTrailPoints", 0) == 0)
            ++refused;
        else
            uploading.push_back(c.get());
    }
    EXPECT_EQ(refused, 29);
    ASSERT_EQ(uploading.size(), 3u);
    // Each sends 8 MB more while the refused ones try to send theirs too.
    for (int round = 0; round < 4; ++round) {
        for (auto& c : clients)
            c->send(points);
    }
    ASSERT_TRUE(waitUntil([&] { return rig.netServer->clientBytes().now < (1 << 20); }));
    EXPECT_EQ(budget.held(), 3 * share);
    EXPECT_LE(budget.held(), budget.bytes());
    EXPECT_EQ(linesWith(log, kBudgetRefusal), 29);

    // A further upload is refused by the budget too.
    TcpClient late(rig.port);
    late.send(header);
    EXPECT_EQ(late.receive().substr(0, 22), "Error,TrackTrailPoints");
    EXPECT_EQ(linesWith(log, kBudgetRefusal), 30);

    // One upload gives up: its share is free for a new one.
    uploading.front()->close();
    ASSERT_TRUE(waitUntil([&] { return budget.held() == 2 * share; }));
    TcpClient next(rig.port);
    next.send(header);
    ASSERT_TRUE(waitUntil([&] { return budget.held() == 3 * share; }));
    EXPECT_EQ(linesWith(log, kBudgetRefusal), 30);
}

namespace {

// A mount that notes, as it is handed a trail, whether a stop came since
// the upload's last byte arrived.
class TrailArrivalMount : public MountTest::FakeMount {
public:
    std::atomic<int> trails{0};
    std::atomic<int> overtaken{0};
    bool trackTrailPointsAsync(TrailPointsParam&& param) override
    {
        ++trails;
        const Nullable<MotionGate::Ask> ask = motionGate().askNow(MotionGate::Axes::both());
        if (!ask || motionGate().overtook(ask.value()))
            ++overtaken;
        return FakeMount::trackTrailPointsAsync(std::move(param));
    }
};

}  // namespace

// An upload that has arrived whole waits for a pausing controller with its
// points: they count against the budget until the mount has the trail. A
// client sending eight uploads back to back during a pause has three read
// whole and waiting, the budget's worth, and the fourth refused from its
// header by the budget (what follows it is not read). The mount is handed
// each trail as its upload arrived: a stop sent after its last byte came
// since.
TEST(MzaUploadTest, CompletedUploadsWaitingForTheControllerHoldTheirShare)
{
    LogCapture log;
    constexpr std::size_t kPoints = 20000;
    const std::size_t share = kPoints * 16;
    auto mount = std::make_shared<TrailArrivalMount>();
    auto connection = std::make_shared<WritableMountConnection>();
    connection->setMount(mount);
    MzaRigOptions options;
    options.mountConnection = connection;
    options.limits.uploadBudgetBytes = 3 * share;
    options.limits.uploadDeadline = std::chrono::minutes(10);
    options.limits.uploadQuiet = std::chrono::minutes(10);
    MzaRig rig(options);
    rig.settle();
    const TrailUploadBudget& budget = rig.server->uploadBudget();
    UploadBlock block;
    block.intervalUs = 100000;
    block.points.assign(kPoints, {0.1, 0.2});
    std::string eight;
    for (int i = 0; i < 8; ++i)
        eight += block.request();

    mount->setAnswering(false);
    TcpClient client(rig.port);
    std::thread sender([&] { client.send(eight); });
    // Whatever the test finds, the sender ends with it.
    struct Joined {
        std::thread& sender;
        TcpClient& client;
        ~Joined()
        {
            if (sender.joinable()) {
                client.close();
                sender.join();
            }
        }
    } joined{sender, client};
    ASSERT_TRUE(waitUntil([&] { return linesWith(log, kBudgetRefusal) == 1; }));
    EXPECT_EQ(budget.held(), 3 * share);
    EXPECT_LE(budget.held(), budget.bytes());
    // The answers wait for the mount, the refusal behind them.
    EXPECT_EQ(client.receive(200), "");
    EXPECT_EQ(mount->trails, 0);

    EXPECT_EQ(TcpClient(rig.port).request("AbortSlew"), "Ok,AbortSlew");
    mount->setAnswering(true);
    // The three uploads' answers, then the refusal.
    const auto answers = [](const std::string& got) {
        int n = 0;
        for (std::size_t at = got.find(",TrackTrailPoints"); at != std::string::npos;
             at = got.find(",TrackTrailPoints", at + 1))
            ++n;
        return n;
    };
    std::string got;
    ASSERT_TRUE(waitUntil([&] {
        got += client.receive(50, 5);
        return answers(got) == 4;
    })) << got;
    EXPECT_EQ(got.substr(got.size() - 22), "Error,TrackTrailPoints");
    sender.join();
    EXPECT_TRUE(client.closedByServer());
    EXPECT_EQ(linesWith(log, kBudgetRefusal), 1);
    EXPECT_EQ(mount->trails, 3);
    EXPECT_EQ(mount->overtaken, 3);
    EXPECT_TRUE(waitUntil([&] { return budget.held() == 0; }));
}
