/*
 * Drives HttpDownloader against a LocalHttpServer on loopback with the proxy disabled. Each
 * finishedCallback result and every log line, caught by a sink, are recorded. The fixture's
 * callback also records downloading() as seen inside the callback, so tests can check the flag is
 * cleared before the callback runs. Cases cover a saved body, a second start while busy, failures
 * that must keep the previous file, and destruction mid-download.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QNetworkProxy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "common/LocalHttpServer.h"
#include "common/WriteFile.h"
#include "core/files/HttpDownloader.h"
#include "core/log/MzLog.h"

using namespace Telk;
using Telk::Test::writeFile;

namespace {

// Returns a marker instead of an empty array when the file cannot be opened, so a missing file is
// told apart from an empty one in a failed comparison.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return "<missing>";
    return f.readAll();
}

class HttpDownloaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Straight to the loopback server, whatever the environment says.
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
        ASSERT_TRUE(server.listening());
        output = dir.filePath("out.txt");
        // Each log line is appended with a newline, so find() can search the whole log and failure
        // messages print it line by line.
        std::string* lines = &logLines;
        sinkId = MzLogAddSink([lines](const char* line) { *lines += line; *lines += '\n'; });
        downloader.finishedCallback = [this](bool ok) {
            results.push_back(ok);
            downloadingInCallback = downloader.downloading();
        };
    }
    // The sink holds a pointer to logLines, so it is removed before the fixture is destroyed.
    void TearDown() override { MzLogRemoveSink(sinkId); }

    // qWaitFor runs events while waiting, which the downloader needs in order to progress; the
    // bound only guards a hung run.
    bool waitForResult(int timeoutMs = 20000)
    {
        return QTest::qWaitFor([this] { return !results.empty(); }, timeoutMs);
    }

    LocalHttpServer server;
    QTemporaryDir dir;
    QString output;
    HttpDownloader downloader;
    std::vector<bool> results;
    // Starts true, so a callback that never ran cannot pass the checks that expect false.
    bool downloadingInCallback = true;
    std::string logLines;
    int sinkId = 0;
};

}  // namespace

TEST_F(HttpDownloaderTest, SavesTheBodyAndReportsSuccess)
{
    server.route("/iau/MPCORB/CometEls.txt", {200, "line one\nline two\n"});
    // An old file is already there, to show that success replaces it rather than appending to it.
    writeFile(output, "old contents");
    downloader.startAsync(server.url("/iau/MPCORB/CometEls.txt").toUtf8().constData(), output.toUtf8().constData());
    // downloading() is already true right after startAsync, before any event has run.
    EXPECT_TRUE(downloader.downloading());
    ASSERT_TRUE(waitForResult());
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FALSE(downloadingInCallback);
    EXPECT_FALSE(downloader.downloading());
    EXPECT_EQ(readAll(output), QByteArray("line one\nline two\n"));
    // Nothing is left beside the file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"out.txt"});
}

TEST_F(HttpDownloaderTest, SecondStartWhileRunningIsIgnored)
{
    server.route("/slow", {200, "slow body", 300});
    server.route("/other", {200, "other body"});
    const QString otherOutput = dir.filePath("other.txt");
    downloader.startAsync(server.url("/slow").toUtf8().constData(), output.toUtf8().constData());
    downloader.startAsync(server.url("/other").toUtf8().constData(), otherOutput.toUtf8().constData());
    ASSERT_TRUE(waitForResult());
    // The extra wait gives a wrongly accepted second download time to show up as a second result
    // or request.
    QTest::qWait(100);
    EXPECT_EQ(results, std::vector<bool>{true});
    // Only the first path reached the server, and nothing was written for the second output.
    EXPECT_EQ(server.requestedPaths, QList<QByteArray>{"/slow"});
    EXPECT_EQ(readAll(output), QByteArray("slow body"));
    EXPECT_FALSE(QFile::exists(otherOutput));
}

TEST_F(HttpDownloaderTest, FailuresKeepTheOldFile)
{
    // An HTTP error, an empty 200 reply, and a refused connection.
    server.route("/empty", {200, ""});
    struct Case {
        QString url;
        const char* logged;
    };
    // Each case starts from the same old file and an empty log, so each failure is judged on its
    // own.
    const Case cases[] = {
        {server.url("/missing"), "CometFile: download failed. Error code: "},
        {server.url("/empty"), "Warning: empty download not saved: "},
        {QStringLiteral("http://127.0.0.1:1/CometEls.txt"), "CometFile: download failed. Error code: "},
    };
    for (const Case& c : cases) {
        writeFile(output, "good old file");
        results.clear();
        logLines.clear();
        downloader.startAsync(c.url.toUtf8().constData(), output.toUtf8().constData());
        ASSERT_TRUE(waitForResult()) << c.url.toStdString();
        EXPECT_EQ(results, std::vector<bool>{false}) << c.url.toStdString();
        EXPECT_FALSE(downloadingInCallback);
        EXPECT_EQ(readAll(output), QByteArray("good old file")) << c.url.toStdString();
        // All three cases report only false, so the log text tells which failure path ran.
        EXPECT_NE(logLines.find(c.logged), std::string::npos) << logLines;
    }
    // 404 is Qt's ContentNotFoundError.
    results.clear();
    logLines.clear();
    downloader.startAsync(server.url("/missing").toUtf8().constData(), output.toUtf8().constData());
    ASSERT_TRUE(waitForResult());
    EXPECT_NE(logLines.find("Error code: 203"), std::string::npos) << logLines;
}

TEST_F(HttpDownloaderTest, UnwritableOutputFails)
{
    server.route("/ok", {200, "body"});
    const QString unwritable = dir.filePath("no-such-dir/out.txt");
    downloader.startAsync(server.url("/ok").toUtf8().constData(), unwritable.toUtf8().constData());
    ASSERT_TRUE(waitForResult());
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_NE(logLines.find("Warning: cannot open output file: "), std::string::npos) << logLines;
}

TEST_F(HttpDownloaderTest, StalledTransferFailsAfterTheTimeOut)
{
    server.route("/stall", {200, "partial", 0, true});
    writeFile(output, "good old file");
    QElapsedTimer timer;
    timer.start();
    downloader.startAsync(server.url("/stall").toUtf8().constData(), output.toUtf8().constData());
    // A longer bound than the default, since this wait must outlast the downloader's own transfer
    // time-out.
    ASSERT_TRUE(waitForResult(30000));
    // The transfer time-out is 4000 ms; generous bounds only.
    EXPECT_GE(timer.elapsed(), 3000);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(readAll(output), QByteArray("good old file"));
    EXPECT_NE(logLines.find("CometFile: download failed. Error code: "), std::string::npos) << logLines;
}

// The downloader lives only in the inner scope and is destroyed while the slow reply is still
// pending; events then run for 400 ms so that any late callback or file write would show.
TEST(HttpDownloaderLifetimeTest, DestroyedDuringDownloadCallsNothingBack)
{
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    LocalHttpServer server;
    server.route("/slow", {200, "body", 200});
    QTemporaryDir dir;
    bool called = false;
    {
        HttpDownloader downloader;
        downloader.finishedCallback = [&called](bool) { called = true; };
        downloader.startAsync(server.url("/slow").toUtf8().constData(), dir.filePath("x").toUtf8().constData());
        QTest::qWait(20);
    }
    QTest::qWait(400);
    EXPECT_FALSE(called);
    // No output file appears either, not even an empty or partial one.
    EXPECT_FALSE(QFile::exists(dir.filePath("x")));
}
