#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QUrl>
#include <thread>

#include "common/LogCapture.h"
#include "core/ui/PlatformUrl.h"
#include "core/ui/ToastManagerUIStub.h"

namespace {

bool open(const char* url) { return QDesktopServices::openUrl(QUrl(QString::fromUtf8(url))); }

TEST(PlatformUrl, RegisteredSchemesReachTheirHandlerUntilUnregistered)
{
    Telk::PlatformUrl pu;
    std::vector<std::string> first, second;
    pu.setUrlHandler("com-test-mz", [&](std::string u) { first.push_back(u); });
    EXPECT_TRUE(open("com-test-mz://host/goto?ra=1.5&dec=-2"));
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0], "com-test-mz://host/goto?ra=1.5&dec=-2");

    // A second handler for the scheme replaces the first.
    pu.setUrlHandler("com-test-mz", [&](std::string u) { second.push_back(u); });
    open("com-test-mz:/connect");
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(second, (std::vector<std::string> {"com-test-mz:/connect"}));

    pu.unsetUrlHandler("com-test-mz");
    open("com-test-mz:/connect");
    EXPECT_EQ(second.size(), 1u);

    // A scheme that was never registered is ignored by the dispatcher.
    pu.dispatchUrl(QUrl("other-scheme:/x"));
}

TEST(PlatformUrl, DestructionReleasesTheSchemes)
{
    int calls = 0;
    {
        Telk::PlatformUrl pu;
        pu.setUrlHandler("com-test-gone", [&](std::string) { ++calls; });
        open("com-test-gone:/a");
    }
    // With the registration gone the URL goes to the platform, not to a
    // destroyed object.
    open("com-test-gone:/a");
    EXPECT_EQ(calls, 1);
}

// A URL handed to the platform may carry another program's data (an answer
// with the pointing model) or a password. Where the platform cannot open it,
// it says so in the log, and the log names the place, never those parts.
TEST(PlatformUrl, TheLogNamesAUrlItCouldNotOpenWithoutItsPrivateParts)
{
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        GTEST_SKIP() << "this platform would open the URLs";
    struct Case {
        const char* url;
        const char* place;                   // what the log still names
        std::vector<const char*> withheld;   // what it never shows, in any form
    };
    const Case cases[] = {
        {"https://caller.example/back?id=7&connectionData=UE1PRF9EQVRB%2BQURBVA%3D%3D&result=ok",
         "https://caller.example/back?", {"UE1PRF9EQVRB", "QURBVA", "result=ok"}},
        {"other-app:/done?alignData=QUxJR05fTU9ERUw#QUxJR05fTU9ERUw", "other-app:/done?", {"QUxJR05fTU9ERUw"}},
        {"https://someone:pw-8f3a9c@caller.example/x?note=two%20words", "caller.example/x?",
         {"pw-8f3a9c", "two words", "two%20words"}},
    };
    Telk::PlatformUrl pu;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        Telk::Test::QtMessageCapture qt;
        Telk::Test::LogCapture log;
        pu.openUrl(c.url);
        const QStringList messages = qt.messages();
        EXPECT_TRUE(qt.contains(QString::fromUtf8(c.place))) << messages.join('\n').toStdString();
        for (const char* secret : c.withheld) {
            EXPECT_FALSE(qt.contains(QString::fromUtf8(secret))) << secret << ": " << messages.join('\n').toStdString();
            EXPECT_FALSE(log.contains(secret)) << secret;
        }
        // Later messages pass as they are.
        qWarning("after the URL: pw-8f3a9c");
        EXPECT_TRUE(qt.contains(QStringLiteral("after the URL: pw-8f3a9c")));
    }
}

TEST(ToastManagerUIStub, TextReachesThePageUnchangedFromAnyThread)
{
    Telk::ToastManagerUIStub stub;
    QSignalSpy spy(&stub, &Telk::ToastManagerUIStub::shouldToast);
    Telk::IShortMessageSink& sink = stub;
    sink.showShortMessage("Ausrichtung gespeichert \xe2\x80\x93 \xe5\x8c\x97\xe6\xa5\xb5\xe6\x98\x9f");
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toString(), QString::fromUtf8("Ausrichtung gespeichert – 北極星"));

    std::thread([&] { sink.showShortMessage("from a worker"); }).join();
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(spy[1][0].toString(), "from a worker");
}

}  // namespace
