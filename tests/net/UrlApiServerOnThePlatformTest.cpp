// The URL-scheme API over the platform's own URL services, on a platform
// that cannot open the answers: what the log says of them.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QUrl>
#include <memory>
#include <string>

#include "common/LogCapture.h"
#include "core/ui/PlatformUrl.h"
#include "mount/connect/WritableMountConnection.h"
#include "mount/fakes/MountWorld.h"
#include "net/NetTestSupport.h"
#include "net/UrlApiServer.h"
#include "net/fakes/UrlApiFakes.h"
#include "procedures/ui/UiBlockingMessage.h"

using namespace Telk;
using namespace Telk::Test;

// The answers carry the pointing model to the caller alone: the platform
// that cannot open them says so in the log, naming the caller's address
// without the model.
TEST(UrlApiServerOnThePlatform, TheExportedModelNeverReachesTheLog)
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "this platform would open the answers";
    struct Case {
        const char* request;
        const char* answeredAt;  // what the log names of the opened answer
    };
    const Case cases[] = {
        {"com-quorvantis-mirazon:/getAlignData?returnUrl=https%3A%2F%2Fcaller.example%2Fback%3Fid%3D7",
         "https://caller.example/back?"},
        {"com-quorvantis-mirazon:/connect?returnUrl=other-app%3A%2Fdone", "other-app:/done?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        MountTest::MountWorld world;
        auto connection = std::make_shared<WritableMountConnection>();
        connection->setMount(world.makeEmulatedMount(MountMode_::EQ));
        auto platform = std::make_shared<PlatformUrl>();
        UrlApiServer server(platform, world.alignmentStore, connection, std::make_shared<UiBlockingMessage>(20),
                            std::make_shared<ScriptedConnectable>(), world.store);
        // The model's text form starts with a stretch that no encoding of a
        // URL changes; the names of the answer's keys show any query.
        const std::string model = world.alignmentStore->getTad().toString(kBuiltInKeys).substr(0, 16);

        QtMessageCapture qt;
        LogCapture log;
        platform->dispatchUrl(QUrl(QString::fromUtf8(c.request)));
        EXPECT_TRUE(waitUntil([&] { return qt.contains(QString::fromUtf8(c.answeredAt)); }))
            << qt.messages().join('\n').toStdString();
        for (const std::string& part : {model, std::string("alignData"), std::string("connectionData"),
                                        std::string("result=")}) {
            EXPECT_FALSE(qt.contains(QString::fromStdString(part))) << qt.messages().join('\n').toStdString();
            EXPECT_FALSE(log.contains(part));
        }
        connection->setMount(nullptr);
    }
}
