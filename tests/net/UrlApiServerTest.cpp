// The URL-scheme API: which URLs it answers, what it answers, and what it
// never opens.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/LogCapture.h"
#include "core/values/Base64.h"
#include "mount/connect/IConnectable.h"
#include "mount/connect/WritableMountConnection.h"
#include "mount/fakes/MountWorld.h"
#include "net/NetTestSupport.h"
#include "net/Url.h"
#include "net/fakes/ThreadRecordingAlignmentData.h"
#include "net/fakes/UrlApiFakes.h"
#include "net/UrlApiServer.h"
#include "pointing/format/FourCC.h"
#include "pointing/format/KLVList.h"
#include "procedures/ui/UiBlockingMessage.h"
#include "wifi/IWMProgrammerPlanner.h"

using namespace Telk;
using namespace Telk::Test;

namespace {

class IdlePlanner : public IWMProgrammerPlanner {
public:
    Nullable<WifiSetting> readWifiSetting() override { return {}; }
    WMWriteResult apply(WMProgrammerPlannerWriteState, const WifiSetting&, const WifiSetting&,
                        const std::function<void()>&) override
    {
        return {};
    }
    bool writeWifiModeBoth() override { return false; }
};

struct UrlRig {
    UrlRig()
    {
        world.alignmentStore = alignmentData;
        server = std::make_unique<UrlApiServer>(platform, alignmentData, connection, blocking, connectable,
                                                world.store);
    }
    ~UrlRig() { connection->setMount(nullptr); }

    void connectMount() { connection->setMount(world.makeEmulatedMount(MountMode_::AZ)); }
    void open(const std::string& url) { platform->handler(url); }
    // Waits for the n-th URL to be opened, running queued work meanwhile.
    bool answered(std::size_t n = 1) { return waitUntil([&] { return platform->opened.size() >= n; }); }

    MountTest::MountWorld world;
    // The world's store of the pointing model, recording where it is
    // exported.
    std::shared_ptr<ThreadRecordingAlignmentData> alignmentData = std::make_shared<ThreadRecordingAlignmentData>(
        world.location, world.perMountData, world.model, world.alignment, world.messages, world.astroCalc, nullptr);
    std::shared_ptr<RecordingPlatformUrl> platform = std::make_shared<RecordingPlatformUrl>();
    std::shared_ptr<WritableMountConnection> connection = std::make_shared<WritableMountConnection>();
    std::shared_ptr<UiBlockingMessage> blocking = std::make_shared<UiBlockingMessage>(20);
    std::shared_ptr<ScriptedConnectable> connectable = std::make_shared<ScriptedConnectable>();
    std::unique_ptr<UrlApiServer> server;
};

const std::string kApp = "com-quorvantis-mirazon:";
const std::string kBack = "https%3A%2F%2Fcaller.example%2Fback";

}  // namespace

TEST(UrlApiServerTest, ClaimsTheSchemeWhileItLives)
{
    auto platform = std::make_shared<RecordingPlatformUrl>();
    MountTest::MountWorld world;
    {
        UrlApiServer server(platform, world.alignmentStore, std::make_shared<WritableMountConnection>(),
                            std::make_shared<UiBlockingMessage>(20), std::make_shared<ScriptedConnectable>(),
                            world.store);
        EXPECT_EQ(platform->schemes, std::vector<std::string>{"com-quorvantis-mirazon"});
    }
    EXPECT_EQ(platform->unset, std::vector<std::string>{"com-quorvantis-mirazon"});
}

TEST(UrlApiServerTest, OnlyTheExactPathsAreRequests)
{
    struct Case {
        std::string url;
        bool request;
    };
    const Case cases[] = {
        {kApp + "/getAlignData?returnUrl=" + kBack, true},
        {kApp + "//anyhost/getAlignData?returnUrl=" + kBack, true},
        {kApp + "/get%41lignData?returnUrl=" + kBack, true},
        {kApp + "/getaligndata?returnUrl=" + kBack, false},
        {kApp + "/getAlignData/?returnUrl=" + kBack, false},
        {kApp + "//getAlignData?returnUrl=" + kBack, false},  // a host, no path
        {kApp + "/GOTO?returnUrl=" + kBack, false},
        {kApp + "/other?returnUrl=" + kBack, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        UrlRig r;
        r.connectMount();
        r.open(c.url);
        EXPECT_EQ(r.connectable->sessions, c.request ? 1 : 0);
        if (c.request) {
            EXPECT_TRUE(r.answered());
        } else {
            QCoreApplication::processEvents();
            EXPECT_TRUE(r.platform->opened.empty());
        }
    }
}

TEST(UrlApiServerTest, AlignDataIsReturnedAfterTheNotice)
{
    UrlRig r;
    r.connectMount();
    LogCapture log;
    r.open(kApp + "/getAlignData?returnUrl=https%3A%2F%2Fcaller.example%2Fback%3Fid%3D7");
    ASSERT_TRUE(r.answered());
    EXPECT_TRUE(r.blocking->showing() || r.platform->opened.size() == 1);

    const std::string opened = r.platform->opened.at(0);
    const Url back(opened);
    EXPECT_EQ(opened.rfind("https://caller.example/back?id=7&alignData=", 0), 0u) << opened;
    EXPECT_EQ(opened.substr(opened.size() - 10), "&result=ok");
    const std::string model = back.queryValue("alignData");
    const Nullable<TransportAlignmentData> tad = TransportAlignmentData::fromString(model, kBuiltInKeys);
    ASSERT_TRUE(tad.hasValue());
    EXPECT_EQ(tad.value(), r.world.alignmentStore->getTad());
    // The model travels only to the caller.
    EXPECT_FALSE(log.contains(model.substr(0, 24)));
}

TEST(UrlApiServerTest, ConnectionDataNamesTheLink)
{
    struct Case {
        const char* what;
        bool wifi;
    };
    const Case cases[] = {{"without a Wi-Fi module", false}, {"over the Wi-Fi module", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UrlRig r;
        r.connectMount();
        if (c.wifi)
            r.connection->setWifi(std::make_shared<IdlePlanner>(), "192.168.4.1");
        r.open(kApp + "/connect?returnUrl=other-app%3A%2Fdone");
        ASSERT_TRUE(r.answered());
        const Url back(r.platform->opened.at(0));
        EXPECT_EQ(back.queryValue("result"), "ok");
        const Nullable<KLVList> list = KLVList::decode(CBytes(base64_decode(back.queryValue("connectionData"))));
        ASSERT_TRUE(list.hasValue());
        EXPECT_EQ(list.value().getInt(fourCC("pmod")), Nullable<std::int32_t>(MountMode_::AZ));
        EXPECT_EQ(list.value().getInt(fourCC("puem")), Nullable<std::int32_t>(c.wifi ? 0 : 1));
        EXPECT_EQ(list.value().getString(fourCC("phst")).hasValue(), c.wifi);
        if (c.wifi)
            EXPECT_EQ(list.value().getString(fourCC("phst")).value(), "192.168.4.1");
        const Nullable<CBytes> adat = list.value().getBytes(fourCC("adat"));
        ASSERT_TRUE(adat.hasValue());
        EXPECT_EQ(TransportAlignmentData::fromBytes(adat.value(), kBuiltInKeys).value(),
                  r.world.alignmentStore->getTad());
    }
}

TEST(UrlApiServerTest, AnswersCancelAndError)
{
    // The user cancels the connect session.
    {
        UrlRig r;
        r.connectable->succeeds = false;
        r.open(kApp + "/connect?returnUrl=" + kBack);
        ASSERT_TRUE(r.answered());
        EXPECT_EQ(r.platform->opened.at(0), "https://caller.example/back?result=cancel");
    }
    // No Go-To is started from a URL, whatever it asks; no notice either.
    {
        UrlRig r;
        r.connectMount();
        r.open(kApp + "/goto?name=M%2031&coordType=rd_j2000&coord1=10.68&coord2=41.27&returnUrl=" + kBack);
        ASSERT_EQ(r.platform->opened.size(), 1u);
        EXPECT_EQ(r.platform->opened.at(0), "https://caller.example/back?result=error");
        EXPECT_FALSE(r.blocking->showing());
        EXPECT_EQ(r.connectable->sessions, 0);
        EXPECT_FALSE(r.connection->mount()->slewingTo());
    }
    // A session that reports success without a mount, or a model that is
    // not there to export: "error", not a failure of the application.
    {
        UrlRig r;
        r.open(kApp + "/connect?returnUrl=" + kBack);
        ASSERT_TRUE(r.answered());
        EXPECT_EQ(r.platform->opened.at(0), "https://caller.example/back?result=error");
    }
    {
        UrlRig r;
        r.world.perMountData->initWithMount(MountTest::MountWorld::emulatorIdentity(MountMode_::EQ));
        r.world.model->reset();
        r.open(kApp + "/getAlignData?returnUrl=" + kBack);
        ASSERT_TRUE(r.answered());
        EXPECT_EQ(r.platform->opened.at(0), "https://caller.example/back?result=error");
    }
}

// The connect session ends on a thread of its own, as the application's
// does on its worker: whatever the answer, the model is exported and the
// platform's URL service called on the main thread. (The notice before an
// exported answer moves that answer to the main thread by itself: the
// export is seen where it reads the model.)
TEST(UrlApiServerTest, ASessionEndedOnAnotherThreadIsAnsweredOnTheMainThread)
{
    struct Case {
        const char* what;
        const char* request;
        bool mount;
        bool succeeds;
        const char* result;
        std::size_t exports;
    };
    const Case cases[] = {
        {"the model exported", "/getAlignData", true, true, "ok", 1},
        {"the connection data exported", "/connect", true, true, "ok", 1},
        {"the session cancelled", "/connect", true, false, "cancel", 0},
        {"no mount to export", "/connect", false, true, "error", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UrlRig r;
        ASSERT_TRUE(r.connectable->onItsOwnThread);
        if (c.mount)
            r.connectMount();
        r.alignmentData->forgetExports();
        r.connectable->succeeds = c.succeeds;
        r.open(kApp + c.request + "?returnUrl=" + kBack);
        ASSERT_TRUE(r.answered());
        EXPECT_EQ(Url(r.platform->opened.at(0)).queryValue("result"), c.result);
        ASSERT_EQ(r.platform->openedOn.size(), 1u);
        EXPECT_EQ(r.platform->openedOn.at(0), std::this_thread::get_id()) << "opened off the main thread";
        const std::vector<std::thread::id> exports = r.alignmentData->exportedOn();
        ASSERT_EQ(exports.size(), c.exports);
        for (const std::thread::id& thread : exports)
            EXPECT_EQ(thread, std::this_thread::get_id()) << "the model exported off the main thread";
    }
}

TEST(UrlApiServerTest, AnswersOnlyReturnUrlsThatBringAnApplicationBack)
{
    struct Case {
        const char* returnUrl;  // as the caller percent-encodes it
        bool answered;
    };
    const Case cases[] = {
        {"https%3A%2F%2Fcaller.example%2Fback", true},
        {"http%3A%2F%2Fcaller.example%2F", true},
        {"other-app%3A%2F%2Fcallback", true},
        {"file%3A%2F%2F%2Ftmp%2Fx", false},
        {"javascript%3Aalert(1)", false},
        {"JavaScript%3Aalert(1)", false},
        {"data%3Atext%2Fhtml%2Cx", false},
        {"com-quorvantis-mirazon%3A%2Fgoto", false},
        {"https%3A%2Fno-host", false},
        {"relative%2Fpath", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.returnUrl);
        UrlRig r;
        r.open(kApp + "/goto?returnUrl=" + c.returnUrl);
        EXPECT_EQ(r.platform->opened.size(), c.answered ? 1u : 0u);
    }
    // Without the key there is nobody to answer.
    UrlRig r;
    r.open(kApp + "/goto");
    EXPECT_TRUE(r.platform->opened.empty());
}

// Whatever another application sends is read without failing: a request
// the server cannot make sense of is answered "error" when there is a
// return URL to answer, and left alone when there is none.
TEST(UrlApiServerTest, MalformedRequestsNeverFailTheApplication)
{
    struct Case {
        const char* what;
        std::string url;
        const char* answer;  // nullptr: nothing is opened
        int sessions;        // connect sessions started
    };
    const Case cases[] = {
        {"numbers that are not numbers", kApp + "/goto?coordType=rd_j2000&coord1=abc&coord2=1e999&returnUrl=" + kBack,
         "https://caller.example/back?result=error", 0},
        // One broken escape makes the tolerant parser read every escape
        // as plain text: the return URL is then no address to open.
        {"a broken escape beside the return URL", kApp + "/goto?coord1=%zz&returnUrl=" + kBack, nullptr, 0},
        {"a broken escape in the path", kApp + "/getAlign%zzData?returnUrl=" + kBack, nullptr, 0},
        {"bytes that are not UTF-8 in the path", kApp + "/get%FF%FEAlignData?returnUrl=" + kBack, nullptr, 0},
        // The request itself is served; its answer has nowhere to go.
        {"a return URL cut short", kApp + "/getAlignData?returnUrl=https%3A%2", nullptr, 1},
        {"a return URL that is only an escape", kApp + "/getAlignData?returnUrl=%", nullptr, 1},
        {"control characters", kApp + "/connect\x01\x7F?returnUrl=" + kBack, nullptr, 0},
        {"no URL at all", "", nullptr, 0},
        {"no scheme", "connect?returnUrl=" + kBack, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UrlRig r;
        r.connectMount();
        r.open(c.url);
        QCoreApplication::processEvents();
        EXPECT_EQ(r.connectable->sessions, c.sessions);
        if (c.sessions > 0) {
            // Past the notice, when the answer would be opened.
            ASSERT_TRUE(waitUntil([&] { return r.blocking->showing(); }));
            ASSERT_TRUE(waitUntil([&] { return !r.blocking->showing(); }));
            QCoreApplication::processEvents();
        }
        if (c.answer) {
            ASSERT_EQ(r.platform->opened.size(), 1u);
            EXPECT_EQ(r.platform->opened.at(0), c.answer);
        } else {
            EXPECT_TRUE(r.platform->opened.empty());
        }
    }
}
