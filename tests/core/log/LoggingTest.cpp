/*
 * Tests the logging layer through the sinks that MzLogAddSink registers. The Capture fixture
 * records every line its sink receives under a mutex, and each test checks one rule: per-thread
 * indentation, sink order and id numbering, the cut applied to long lines for sinks, whole lines
 * on standard error, and logging from inside a sink. Later tests cover the bounded
 * stdstring_printf, the Qt signal sink and the debug log file that MzFLog appends to. A sink stays
 * registered until it is removed, so every sink a test adds is removed before the test ends.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QSignalSpy>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/log/MzFLog.h"
#include "core/log/MzLog.h"
#include "core/log/MzLogQSignalLogSink.h"

namespace {
// Collects the lines a sink receives while the fixture lives.
struct Capture {
    std::mutex m;
    std::vector<std::string> lines;
    int id;
    // The lambda keeps this, so a Capture must stay where it was built. The mutex matters because
    // MzLog may call the sink from another thread, as in IndentationIsPerThread.
    Capture() { id = MzLogAddSink([this](const char* l) { std::lock_guard<std::mutex> g(m); lines.emplace_back(l); }); }
    // Removing the sink here means the lambda that refers to this is never called after the
    // Capture is gone.
    ~Capture() { MzLogRemoveSink(id); }
};
}  // namespace

TEST(Logging, IndentationIsPerThread)
{
    Capture cap;
    MzLogIndentPush();
    MzLogIndentPush();
    MzLog("x=%d", 5);
    // The new thread has its own depth of zero, so its line comes out unindented while this thread
    // is two levels deep.
    std::thread([] { MzLog("x=%d", 5); }).join();
    MzLogIndentPop();
    MzLogIndentPop();
    MzLog("done");
    // Two pushes give four spaces, so each level adds two.
    EXPECT_EQ(cap.lines, (std::vector<std::string>{"    x=5", "x=5", "done"}));
}

TEST(Logging, UnbalancedPopsIndentNothingUntilBalanced)
{
    Capture cap;
    // Pops below zero are still counted. The depth goes 0, -1, -2, then -1 for "a", 0 for "b" and
    // 1 for "c", and only "c" gets its two spaces.
    MzLogIndentPop();
    MzLogIndentPop();
    MzLogIndentPush();
    MzLog("a");
    MzLogIndentPush();
    MzLog("b");
    MzLogIndentPush();
    MzLog("c");
    // Three pushes and three pops leave this thread at depth zero again, so later tests on the
    // same thread start unindented.
    MzLogIndentPop();
    EXPECT_EQ(cap.lines, (std::vector<std::string>{"a", "b", "  c"}));
}

TEST(Logging, SinksInIdOrderAndIdsNeverReused)
{
    std::vector<std::string> order;
    // Every sink captures order by reference, so each is removed before order goes out of scope.
    const int a = MzLogAddSink([&](const char*) { order.push_back("a"); });
    const int b = MzLogAddSink([&](const char*) { order.push_back("b"); });
    const int c = MzLogAddSink([&](const char*) { order.push_back("c"); });
    // Ids are handed out consecutively.
    EXPECT_EQ(b, a + 1);
    MzLogRemoveSink(b);
    MzLog("line");
    // The removed sink b is skipped, and the others run in id order.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c"}));
    const int d = MzLogAddSink([](const char*) {});
    // The next id is c + 1 and not the freed b, so ids are never handed out again.
    EXPECT_EQ(d, c + 1);
    MzLogRemoveSink(a);
    MzLogRemoveSink(c);
    MzLogRemoveSink(d);
    MzLogRemoveSink(12345);  // unknown id: nothing happens
}

TEST(Logging, LongLinesAreCutForSinks)
{
    Capture cap;
    // A 6000-character line reaches sinks as its first 4999 characters.
    MzLog("%s", std::string(6000, 'z').c_str());
    ASSERT_EQ(cap.lines.size(), 1u);
    EXPECT_EQ(cap.lines[0], std::string(4999, 'z'));
}

// The system log (standard error here) gets every line whole, however long,
// each on a line of its own.
TEST(Logging, SystemLogTakesLongLinesWhole)
{
    // The test is skipped when MZ_LOG_QUIET is set to anything other than empty or "0".
    if (const char* quiet = std::getenv("MZ_LOG_QUIET"); quiet && *quiet && std::string(quiet) != "0")
        GTEST_SKIP() << "the system log is silenced";
    const std::string longLine = std::string(20000, 'y') + "end";
    // Each length gets its own stderr capture, and on failure the length is printed with the
    // message.
    for (const size_t length : {size_t{8190}, size_t{8191}, size_t{8192}}) {
        const std::string edge(length, 'e');
        testing::internal::CaptureStderr();
        MzLog("%s", "short");
        MzLog("%s", edge.c_str());
        MzLog("%s", longLine.c_str());
        MzLog("%s", "after");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "short\n" + edge + "\n" + longLine + "\nafter\n")
            << length;
    }
}

TEST(Logging, ASinkMayLogWithoutDeadlock)
{
    int depth = 0;
    // depth counts the sink's calls. The inner MzLog calls the same sink again, and by then depth
    // is no longer zero, so it does not log a third time.
    const int id = MzLogAddSink([&](const char*) {
        if (depth++ == 0)
            MzLog("from inside a sink");
    });
    MzLog("outer");
    MzLogRemoveSink(id);
    // Two calls show that the nested line reached the sink. That the test returns at all shows the
    // nested MzLog did not block.
    EXPECT_EQ(depth, 2);
}

TEST(Logging, StdStringPrintfStaysWithinCapacity)
{
    std::string s;
    s.reserve(5000);
    // The reserved capacity of 5000 holds the whole formatted text.
    Telk::stdstring_printf(s, "Interface: [%s]\n", "en0");
    EXPECT_EQ(s, "Interface: [en0]\n");

    // The formatted text is appended after "abc", but only as far as the capacity allows, keeping
    // one place free. For example, with a capacity of 15 the result is "abc" and eleven q, 14
    // characters, and the string never grows.
    std::string small = "abc";
    small.shrink_to_fit();
    const size_t cap = small.capacity();
    Telk::stdstring_printf(small, "%s", std::string(100, 'q').c_str());
    EXPECT_EQ(small.capacity(), cap);
    EXPECT_EQ(small.size(), cap - 1 < 3 ? 3 : cap - 1);
    EXPECT_EQ(small.substr(0, 3), "abc");
}

TEST(Logging, QSignalSinkEmitsEachLine)
{
    // Constructing the sink is enough for MzLog lines to reach writeSignal.
    Telk::MzLogQSignalLogSink sink;
    QSignalSpy spy(&sink, &Telk::MzLogQSignalLogSink::writeSignal);
    MzLog("hello %s", "pane");
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QString("hello pane"));
    // A null line is emitted as an empty string.
    sink.write(nullptr);
    EXPECT_EQ(spy.at(1).at(0).toString(), QString());
}

TEST(DebugLogFile, AppendDumpClear)
{
    // The file lives in the application-data directory, which the debug log
    // does not create itself.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    // The file outlives the process, so it is cleared first to start from a known state.
    Telk::MzFLogClear();
    EXPECT_EQ(Telk::MzFLogDump(), "");
    Telk::MzFLog("a");
    Telk::MzFLog("%s", "b");
    EXPECT_EQ(Telk::MzFLogDump(), "a\nb\n");
    // Dumping only reads the file: a second dump returns the same text.
    EXPECT_EQ(Telk::MzFLogDump(), "a\nb\n");
    Telk::MzFLog("c");
    EXPECT_EQ(Telk::MzFLogDump(), "a\nb\nc\n");
    Telk::MzFLogClear();
    EXPECT_EQ(Telk::MzFLogDump(), "");
    // MzFInit succeeds once the directory exists.
    EXPECT_TRUE(Telk::MzFInit());
}
