/*
 * Tests a comet file keeper that holds an element file and a separate plain-text time stamp in a
 * writable data directory and fetches new elements from a local HTTP server. The fixture gives
 * each test its own temporary directory. It records every Qt signal and plain callback of a
 * CometFile in one list, so a test can check their order as well as their number. A download is
 * started with downloadAsync() and runs in the background; tests then spin the Qt event loop until
 * downloading() turns false.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QNetworkProxy>
#include <QTest>
#include <chrono>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "astro/comets/CometFile.h"
#include "common/LocalHttpServer.h"
#include "common/TempDirFileUtil.h"

using namespace Telk;

namespace {

// Returns a marker instead of failing, so a missing file shows up as an ordinary mismatch in the
// expectation that compares the contents.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll();
}

// Parent directories are made first because seed asset paths may not exist yet. ASSERT_TRUE in a
// void helper only leaves this helper, not the calling test.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Wall-clock seconds since the Unix epoch, used to bracket the stamp a download writes.
long long nowSec()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

class CometFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without this, proxy settings from the environment could route requests meant for the
        // local server elsewhere.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        util = std::make_shared<TempDirFileUtil>();
        data = QString::fromStdString(util->writableDir());
    }

    std::unique_ptr<CometFile> make(const QByteArray& path = "/iau/MPCORB/CometEls.txt")
    {
        // The default path is the one tests route on the server; other paths point the file at a
        // missing or an empty resource.
        auto file = std::make_unique<CometFile>(util, server.url(path).toStdString());
        QObject::connect(file.get(), &ICometFile::downloadingChanged, [this] { events.push_back("downloadingChanged"); });
        QObject::connect(file.get(), &ICometFile::fileChanged_q, [this] { events.push_back("fileChanged_q"); });
        // Both signals and the callback push into the one events vector, so their relative order
        // can be compared directly.
        file->fileChanged.append([this] { events.push_back("callback"); });
        return file;
    }

    bool waitUntilIdle(CometFile& file)
    {
        // qWaitFor keeps processing events while it polls, which lets the reply and the signals
        // arrive; it returns false if downloading has not ended after 20000 ms.
        return QTest::qWaitFor([&file] { return !file.downloading(); }, 20000);
    }

    LocalHttpServer server;
    std::shared_ptr<TempDirFileUtil> util;
    QString data;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(CometFileTest, FirstStartWithoutFiles)
{
    auto file = make();
    // With an empty data directory there is nothing to open, and the stamp reads as 0 both in
    // seconds and as a date.
    EXPECT_EQ(file->downloadTimeUnixSec(), 0);
    EXPECT_EQ(file->open(), nullptr);
    EXPECT_EQ(file->downloadTime().toSecsSinceEpoch(), 0);
}

TEST_F(CometFileTest, SuccessfulDownloadRewritesBothFiles)
{
    server.route("/iau/MPCORB/CometEls.txt", {200, "new comets\n"});
    writeFile(data + "/CometEls.txt", "old comets\n");
    writeFile(data + "/CometEls.ts.txt", "1000");
    auto file = make();
    const long long before = nowSec();
    file->downloadAsync();
    // downloading() is already true when the call returns, before any event is processed.
    EXPECT_TRUE(file->downloading());
    ASSERT_TRUE(waitUntilIdle(*file));
    // Downloading turns on first, the plain callback runs before the Qt signal, and downloading
    // turns off last.
    EXPECT_EQ(events, (std::vector<std::string>{"downloadingChanged", "callback", "fileChanged_q", "downloadingChanged"}));
    EXPECT_EQ(readFile(data + "/CometEls.txt"), QByteArray("new comets\n"));
    const QByteArray ts = readFile(data + "/CometEls.ts.txt");
    // The stamp has no trailing newline and lies between the seconds taken just before the
    // download and just after it.
    EXPECT_FALSE(ts.endsWith('\n'));
    EXPECT_GE(ts.toLongLong(), before);
    EXPECT_LE(ts.toLongLong(), nowSec());
    EXPECT_EQ(file->downloadTimeUnixSec(), ts.toLongLong());

    // open() hands out a C stream that the caller must close.
    std::FILE* f = file->open();
    ASSERT_NE(f, nullptr);
    char buf[32] = {};
    EXPECT_NE(std::fgets(buf, sizeof buf, f), nullptr);
    std::fclose(f);
    EXPECT_STREQ(buf, "new comets\n");
}

TEST_F(CometFileTest, FailedDownloadKeepsFileAndTimeStamp)
{
    server.route("/empty", {200, ""});
    writeFile(data + "/CometEls.txt", "old comets\n");
    writeFile(data + "/CometEls.ts.txt", "1700000000");
    // A path with no route and a route with an empty body are tried in turn; neither may emit the
    // file signals, rewrite the comet file or change its stamp.
    for (const QByteArray& path : {QByteArray("/missing"), QByteArray("/empty")}) {
        events.clear();
        auto file = make(path);
        file->downloadAsync();
        ASSERT_TRUE(waitUntilIdle(*file));
        EXPECT_EQ(events, (std::vector<std::string>{"downloadingChanged", "downloadingChanged"})) << path.constData();
        EXPECT_EQ(readFile(data + "/CometEls.txt"), QByteArray("old comets\n"));
        EXPECT_EQ(file->downloadTimeUnixSec(), 1700000000);
    }
}

TEST_F(CometFileTest, TimeStampThatIsNotANumberReadsAsZero)
{
    auto file = make();
    struct Case {
        const char* text;
        long long seconds;
    };
    const Case cases[] = {
        {"yesterday", 0},
        {"", 0},
        {"1712345678", 1712345678},
        {" 1712345678 and more", 1712345678},
        // Beyond 64 bits: unreadable, so a download is due.
        {"99999999999999999999", 0},
        {"-99999999999999999999", 0},
        {"9223372036854775807", 9223372036854775807LL},
        {"-9223372036854775808", -9223372036854775807LL - 1},
    };
    // One file object serves every case, so each call must reread the stamp file. Leading blanks
    // are skipped and trailing text is ignored, while text that is not a number, or a value
    // outside signed 64 bits, reads as 0.
    for (const Case& c : cases) {
        writeFile(data + "/CometEls.ts.txt", c.text);
        EXPECT_EQ(file->downloadTimeUnixSec(), c.seconds) << c.text;
    }
}

TEST_F(CometFileTest, SeedsComeOnlyFromTheAssetDirectory)
{
    // Seeds in the application's assets are copied when the data directory
    // has no comet file.
    writeFile(QString::fromStdString(util->bundledAssetLocalPath("CometEls.txt")), "seed comets\n");
    writeFile(QString::fromStdString(util->bundledAssetLocalPath("CometEls.ts.txt")), "1600000000");
    {
        auto file = make();
        // Building the file is enough to copy the seed; no download is started here.
        EXPECT_EQ(readFile(data + "/CometEls.txt"), QByteArray("seed comets\n"));
        EXPECT_EQ(file->downloadTimeUnixSec(), 1600000000);
    }

    // With a comet file present nothing is copied, not even the missing
    // time stamp.
    writeFile(data + "/CometEls.txt", "own comets\n");
    // The stamp goes while the comet file stays, so the check below shows that copying depends on
    // the comet file alone.
    QFile::remove(data + "/CometEls.ts.txt");
    {
        auto file = make();
        EXPECT_EQ(readFile(data + "/CometEls.txt"), QByteArray("own comets\n"));
        EXPECT_FALSE(QFile::exists(data + "/CometEls.ts.txt"));
    }

    // Files beside the working directory are never taken.
    QFile::remove(data + "/CometEls.txt");
    QFile::remove(QString::fromStdString(util->bundledAssetLocalPath("CometEls.txt")));
    // The stray file sits in the parent of the directory made current, one level above the working
    // directory.
    QTemporaryDir cwdParent;
    QDir(cwdParent.path()).mkdir("cwd");
    writeFile(cwdParent.filePath("CometEls.txt"), "stray comets\n");
    const QString oldCwd = QDir::currentPath();
    // The old working directory is restored after the block; if this assertion fails, the test
    // returns before changing it.
    ASSERT_TRUE(QDir::setCurrent(cwdParent.filePath("cwd")));
    {
        auto file = make();
        EXPECT_FALSE(QFile::exists(data + "/CometEls.txt"));
    }
    QDir::setCurrent(oldCwd);
}
