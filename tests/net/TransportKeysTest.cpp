// The transport form's two keys are settings. A copy whose settings change
// them writes the form with its keys on every path (the stored model, the
// text server's answer to other copies, the exports to other applications)
// and reads it with them on every path (the stored model, the sharing
// page's list), so copies that share the settings still understand each
// other, and none of it reads with the built-in keys.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <string>

#include "core/values/Base64.h"
#include "mount/connect/WritableMountConnection.h"
#include "mount/fakes/MountWorld.h"
#include "net/MzaServer.h"
#include "net/MzaTestRig.h"
#include "net/NetServer.h"
#include "net/NetTestSupport.h"
#include "net/PMSharing.h"
#include "net/Url.h"
#include "net/UrlApiServer.h"
#include "net/fakes/ScriptedBroadcaster.h"
#include "net/fakes/UrlApiFakes.h"
#include "pointing/format/FourCC.h"
#include "pointing/format/KLVList.h"
#include "pointing/model/DefaultAlignmentData.h"
#include "pointing/store/PerMountData.h"
#include "pointing/store/TransportCipherSettings.h"
#include "procedures/ui/UiBlockingMessage.h"

using namespace Telk;
using namespace Telk::Test;

namespace {

// Requests are built by appending a path and kBack to this scheme.
const std::string kApp = "com-quorvantis-mirazon:";
// A percent-encoded return URL gives the server an address to open with its answer; without one,
// exported() would time out and return an empty string.
const std::string kBack = "?returnUrl=https%3A%2F%2Fcaller.example%2Fback";

// Builds every writer and reader over one MountWorld store, so all of them see the same key
// settings.
struct KeysRig {
    KeysRig()
    {
        // The two key settings are stored here; the test later reads them back with
        // TransportCipherSettings::read to get the keys every path must use.
        world.store->saveString(TransportCipherSettings::kCheckKeyKey, "observatory-7");
        world.store->saveString(TransportCipherSettings::kKeyPrefixKey, "obsv");
        // The text server's port comes from the store, and freePort() supplies one that is not in
        // use.
        world.store->saveInt(MzaServer::kPortKey, freePort());
        // The connection is shared by the text server, the URL server and the sharing page; the
        // destructor clears the mount again.
        connection->setMount(world.makeEmulatedMount(MountMode_::EQ));
        // A fitted model with a sample, which the store also persists.
        ALIGNMENT_DATA fitted = world.alignmentStore->alignmentData();
        // The test checks for ID 0.01 after each read, so it knows the text carried this model.
        fitted.ID = 0.01;
        fitted.alignMethod = 1;
        fitted.alignTime = 1700000000000LL;
        SyncSamples samples;
        samples.samples.push_back({{0.3, 0.5}, {0.31, 0.49}, "Vega"});
        samples.alignIndexes = {0};
        world.alignmentStore->setAlignmentData(&fitted, std::move(samples));
        textServerSharing->on = true;
    }
    ~KeysRig() { connection->setMount(nullptr); }

    // --- the writers ---
    std::string storedModel() { return world.perMountData->alignmentDataText(); }
    // Sends the request through processTextCommand and strips the "Ok,AlignmentDataGet," prefix.
    // Any other answer yields an empty string, which ASSERT_FALSE(text.empty()) then catches.
    std::string textServerAnswer()
    {
        const std::string request = "AlignmentDataGet";
        const std::string answer = textServer->processTextCommand(request.data(), request.size());
        const std::string prefix = "Ok,AlignmentDataGet,";
        // rfind(prefix, 0) matches only at position 0, so this is a starts-with test.
        return answer.rfind(prefix, 0) == 0 ? answer.substr(prefix.size()) : "";
    }
    // Passes a request URL to the platform's handler, waits for the server to open its answer, and
    // returns the named query value of the first opened URL. It returns an empty string on
    // timeout.
    std::string exported(const std::string& path, const std::string& key)
    {
        // The list is cleared so that at(0) is this call's answer and not an earlier export's.
        platform->opened.clear();
        platform->handler(kApp + path + kBack);
        if (!waitUntil([&] { return !platform->opened.empty(); }))
            return "";
        return Url(platform->opened.at(0)).queryValue(key);
    }
    std::string exportedModel() { return exported("/getAlignData", "alignData"); }
    std::string exportedConnectionModel()
    {
        // The connection data is base64 of a KLV list, and its "adat" entry holds the model as
        // bytes.
        const Nullable<KLVList> list = KLVList::decode(CBytes(base64_decode(exported("/connect", "connectionData"))));
        if (!list || !list.value().getBytes(fourCC("adat")))
            return "";
        const CBytes adat = list.value().getBytes(fourCC("adat")).value();
        // The bytes are turned back into text so that fromString reads them the same way as the
        // other writers' output.
        return base64_encode(adat.StdString(), false);
    }

    // --- the readers ---
    // Another start of this copy reads its stored model.
    bool storeReads(const std::string& text)
    {
        // Writes the text under the key PerMountData reads, then builds a fresh PerMountData to
        // load it, as a new start would.
        world.store->saveString("align.data", text);
        return PerMountData(world.store).alignmentData().hasValue();
    }
    // The sharing page lists what another copy answered.
    bool sharingLists(const std::string& text)
    {
        // Turning the page off and on again restarts its query, so the list holds only the reply
        // below.
        sharing->setActive(false);
        sharing->setActive(true);
        // The scripted network delivers one answer as if from another copy at that address.
        network->reply("192.0.2.7", "Ok,AlignmentDataGet," + text);
        return network->waitDelivered() && sharing->list().size() == 1;
    }

    MountTest::MountWorld world;
    std::shared_ptr<WritableMountConnection> connection = std::make_shared<WritableMountConnection>();
    std::shared_ptr<SwitchablePMSharing> textServerSharing = std::make_shared<SwitchablePMSharing>();
    std::shared_ptr<NetServer> netServer = std::make_shared<NetServer>();
    std::shared_ptr<MzaServer> textServer =
        std::make_shared<MzaServer>(world.location, world.astroCalc, world.astroClock, connection,
                                    world.alignmentStore, textServerSharing, netServer, world.store);
    std::shared_ptr<RecordingPlatformUrl> platform = std::make_shared<RecordingPlatformUrl>();
    std::shared_ptr<ScriptedConnectable> connectable = std::make_shared<ScriptedConnectable>();
    UrlApiServer urlServer{platform, world.alignmentStore, connection, std::make_shared<UiBlockingMessage>(20),
                           connectable, world.store};
    std::shared_ptr<ScriptedBroadcaster> network = std::make_shared<ScriptedBroadcaster>();
    std::unique_ptr<PMSharing> sharing = std::make_unique<PMSharing>(
        world.alignmentStore, connection, network, world.messages, world.store, std::chrono::milliseconds(5));
};

}  // namespace

TEST(TransportKeysTest, ChangedKeysAreUsedByEveryWriterAndEveryReader)
{
    KeysRig r;
    struct Writer {
        const char* what;
        std::string (KeysRig::*text)();
    };
    const Writer writers[] = {
        {"stored model", &KeysRig::storedModel},
        {"text server's answer", &KeysRig::textServerAnswer},
        {"exported model", &KeysRig::exportedModel},
        {"exported connection data", &KeysRig::exportedConnectionModel},
    };
    // These are the keys from the changed settings, read back from the store the rig's parts
    // share.
    const TransportCipherKeys changed = TransportCipherSettings::read(r.world.store.get());
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.what);
        const std::string text = (r.*w.text)();
        ASSERT_FALSE(text.empty());
        const Nullable<TransportAlignmentData> read = TransportAlignmentData::fromString(text, changed);
        ASSERT_TRUE(read.hasValue());
        EXPECT_EQ(read.value().alignmentData.ID, 0.01);
        // Reading with default-constructed keys must fail, which shows the text was not written
        // with the built-in ones.
        EXPECT_FALSE(TransportAlignmentData::fromString(text, TransportCipherKeys()).hasValue())
            << "written with the built-in keys";
        // Each writer's text also goes through both readers, so every reader is checked against
        // every writer's form.
        EXPECT_TRUE(r.storeReads(text));
        EXPECT_TRUE(r.sharingLists(text));
    }
}
