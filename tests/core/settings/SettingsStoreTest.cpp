/*
 * Tests QtKVStore, which keeps a JSON object in memory and writes it to a file in a temporary
 * directory whenever it saves, and the QmlKVStore front that forwards to it. The SettingsStore
 * fixture gives each test its own TempDirFileUtil, helpers that read and write the raw file, and a
 * log sink that collects warnings and is removed in TearDown. The tests cover the first start,
 * unopenable and unreadable files, strict typed loads, removal, in-memory use, failed and
 * interrupted writes, and concurrent saves.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "common/TempDirFileUtil.h"
#include "core/log/MzLog.h"
#include "core/settings/QmlKVStore.h"
#include "core/settings/QtKVStore.h"

using Telk::QtKVStore;

namespace {

class SettingsStore : public ::testing::Test {
protected:
    std::shared_ptr<TempDirFileUtil> fu = std::make_shared<TempDirFileUtil>();
    // The path joins fu->dir with the same name the tests pass to QtKVStore.
    QString path() const { return fu->dir.filePath("Settings.txt"); }
    QByteArray fileBytes() const
    {
        QFile f(path());
        // A missing or unopenable file gives empty bytes, which parse to no object.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeRaw(const QByteArray& b) const
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    std::vector<std::string> logged;
    // Members are built in declaration order, so logged exists before this sink, which writes to
    // it, is registered.
    int sink = MzLogAddSink([this](const char* l) { logged.emplace_back(l); });
    void TearDown() override { MzLogRemoveSink(sink); }
};

}  // namespace

TEST_F(SettingsStore, FirstStartRoundTripAndReload)
{
    {
        QtKVStore s("Settings.txt", fu);
        // The message after << is evaluated only on failure, so front() is called only when logged
        // is not empty.
        EXPECT_TRUE(logged.empty()) << "a first start is no fault: " << logged.front();
        EXPECT_EQ(s.loadInt("cxn.timeoutms", 7), 7);
        s.saveString("lang_code", "fr");
        const auto doc = QJsonDocument::fromJson(fileBytes()).object();
        // Each save writes the file at once: one member after the first save.
        EXPECT_EQ(doc.size(), 1);
        s.saveBool("logpane.hidden", false);
        s.saveInt("server.mza.port", 11881);
        s.saveDouble("loc.long", -0.5);
    }
    QtKVStore again("Settings.txt", fu);
    EXPECT_EQ(again.loadString("lang_code", ""), "fr");
    EXPECT_FALSE(again.loadBool("logpane.hidden", true));
    EXPECT_EQ(again.loadInt("server.mza.port", 0), 11881);
    EXPECT_EQ(again.loadDouble("loc.long", 0), -0.5);
    // Indented, sorted: one member a line.
    EXPECT_TRUE(fileBytes().contains("\n    \"lang_code\": \"fr\",\n"));
}

// A settings file that is there but cannot be read is worth a warning; the
// store then works from its defaults.
TEST_F(SettingsStore, FileThatCannotBeOpenedIsAWarning)
{
    // A directory with the file's name makes the file present but impossible to open as a file.
    ASSERT_TRUE(QDir(fu->dir.path()).mkdir("Settings.txt"));
    QtKVStore s("Settings.txt", fu);
    EXPECT_EQ(logged, (std::vector<std::string>{"Warning: cannot open input file: Settings.txt"}));
    EXPECT_EQ(s.loadInt("cxn.timeoutms", 7), 7);
}

TEST_F(SettingsStore, TypedLoadsAreStrict)
{
    QtKVStore s("Settings.txt", fu);
    s.saveString("a", "5");
    s.saveDouble("whole", 3.0);
    s.saveDouble("half", 3.5);
    s.saveDouble("big", 3e10);
    struct Case { const char* key; int want; };
    // loadInt accepts only a number that is whole and fits an int. The string "5", the value 3.5
    // and the value 3e10 all give the default, while 3.0 gives 3.
    for (const Case& c : {Case{"a", -1}, Case{"whole", 3}, Case{"half", -1}, Case{"big", -1}, Case{"none", -1}})
        EXPECT_EQ(s.loadInt(c.key, -1), c.want) << c.key;
    // A value of the wrong type gives the default in every typed load.
    EXPECT_TRUE(s.loadBool("a", true));
    EXPECT_EQ(s.loadString("whole", "dflt"), "dflt");
    EXPECT_EQ(s.loadDouble("a", 1.5), 1.5);

    QJsonObject root;
    root.insert("nul", QJsonValue::Null);
    // setRootObject replaces the whole root, so "a" is gone. A null member counts as existing but
    // loads as the default.
    s.setRootObject(root);
    EXPECT_TRUE(s.exists("nul"));
    EXPECT_EQ(s.loadString("nul", "d"), "d");
    EXPECT_FALSE(s.exists("a"));
}

TEST_F(SettingsStore, RemoveRewritesTheFile)
{
    QtKVStore s("Settings.txt", fu);
    s.saveInt("k", 1);
    QFile::remove(path());
    // The file was deleted behind the store, and removing a key that is not there still writes it
    // back.
    s.remove("absent");
    EXPECT_TRUE(QFile::exists(path()));
    s.remove("k");
    EXPECT_TRUE(QJsonDocument::fromJson(fileBytes()).object().isEmpty());
}

TEST_F(SettingsStore, UnreadableFileIsKeptAside)
{
    // Both a JSON array and broken text count as unreadable.
    for (const QByteArray& bad : {QByteArray("[1, 2]"), QByteArray("{ not json")}) {
        QDir(fu->dir.path()).removeRecursively();
        QDir().mkpath(fu->dir.path());
        writeRaw(bad);
        QtKVStore s("Settings.txt", fu);
        EXPECT_EQ(s.loadInt("x", 9), 9);
        s.saveInt("x", 1);
        // After the first save exactly one copy with the .unreadable- prefix exists, holding the
        // original bytes unchanged.
        const QStringList aside = QDir(fu->dir.path()).entryList({"Settings.txt.unreadable-*"});
        ASSERT_EQ(aside.size(), 1) << bad.constData();
        QFile f(fu->dir.filePath(aside[0]));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), bad);
        EXPECT_EQ(QJsonDocument::fromJson(fileBytes()).object().value("x").toInt(), 1);
    }
}

TEST_F(SettingsStore, EmptyFileNameWorksInMemoryOnly)
{
    // With an empty file name nothing is written to the directory.
    QtKVStore s("", fu);
    s.saveInt("k", 4);
    EXPECT_EQ(s.loadInt("k", 0), 4);
    EXPECT_TRUE(QDir(fu->dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(SettingsStore, FailingWriteLeavesThePreviousFileIntact)
{
    QtKVStore s("Settings.txt", fu);
    s.saveString("keep", "me");
    const QByteArray before = fileBytes();
    // A write that fails half way: the file-size limit stops it with EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // 64 bytes is far below the 10000-character value, so the write stops part way.
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    s.saveString("big", std::string(10000, 'x'));
    const bool saved = s.saveToFile();
    // The old limit is restored before any check, so the test's own output is not capped.
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(saved);
    EXPECT_EQ(fileBytes(), before);
    EXPECT_EQ(s.loadString("big", "").size(), 10000u);  // memory keeps the change
    EXPECT_TRUE(s.saveToFile());
    EXPECT_TRUE(QJsonDocument::fromJson(fileBytes()).object().contains("big"));
}

TEST_F(SettingsStore, KilledDuringSavesNeverLosesTheFile)
{
    {
        QtKVStore s("Settings.txt", fu);
        s.saveString("first", "value");
    }
    for (int round = 0; round < 5; ++round) {
        // The child saves forever and is killed after 20, 27, 34, 41 and 48 ms in turn, to land at
        // different points of a save.
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        // The child's loop never ends, so only the kill stops it.
        if (pid == 0) {
            QtKVStore s("Settings.txt", fu);
            for (int i = 0;; ++i)
                s.saveString("k" + std::to_string(i % 50), std::string(2000, 'a' + i % 26));
        }
        usleep(20000 + 7000 * round);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        // After every kill the file must still parse as an object and keep the key saved before
        // the children ran.
        const QJsonDocument doc = QJsonDocument::fromJson(fileBytes());
        ASSERT_TRUE(doc.isObject()) << "round " << round;
        EXPECT_EQ(doc.object().value("first").toString(), QString("value"));
    }
}

TEST_F(SettingsStore, ConcurrentWritersKeepEveryKey)
{
    QtKVStore s("Settings.txt", fu);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&s, t] {
            for (int i = 0; i < 25; ++i)
                s.saveInt("t" + std::to_string(t) + "." + std::to_string(i), i);
        });
    for (auto& th : threads)
        th.join();
    // 4 threads × 25 keys give 100 distinct keys. A lost update would leave fewer, in memory or in
    // the file.
    EXPECT_EQ(s.getRootObject().size(), 100);
    EXPECT_EQ(QJsonDocument::fromJson(fileBytes()).object().size(), 100);
}

TEST_F(SettingsStore, QmlFrontForwardsToTheStore)
{
    auto s = std::make_shared<QtKVStore>("Settings.txt", fu);
    Telk::QmlKVStore q(s);
    // A non-ASCII string must survive the QString conversion both ways.
    q.saveString("night_mode_name", QString::fromUtf8("夜"));
    q.saveInt("night_mode", 1);
    q.saveBool("b", true);
    q.saveDouble("d", 0.25);
    EXPECT_EQ(q.loadString("night_mode_name", ""), QString::fromUtf8("夜"));
    // Reading through the underlying store shows that writes through q reach s.
    EXPECT_EQ(s->loadInt("night_mode", 2), 1);
    EXPECT_TRUE(q.loadBool("b", false));
    EXPECT_EQ(q.loadDouble("d", 0), 0.25);
    EXPECT_EQ(q.loadInt("missing", 2), 2);
}
