#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <thread>
#include <vector>

#include "procedures/ui/UiBlockingMessage.h"

using namespace Telk;

namespace {
// Short enough for a test, long enough that the calls below land well
// inside one wait.
constexpr int kShowMs = 150;
}  // namespace

TEST(UiBlockingMessage, ASecondCallReplacesTheFirstAndRestartsTheWait)
{
    UiBlockingMessage message(kShowMs);
    std::vector<std::string> ran;
    std::vector<bool> shown;
    QObject::connect(&message, &UiBlockingMessage::showingChanged, [&] { shown.push_back(message.showing()); });

    message.showBlockingMessage([&] { ran.push_back("A"); });
    EXPECT_TRUE(message.showing());
    QTest::qWait(kShowMs / 3);
    QElapsedTimer sinceB;
    sinceB.start();
    message.showBlockingMessage([&] {
        ran.push_back("B");
        EXPECT_TRUE(message.showing()) << "the notice shows until the action has returned";
    });
    EXPECT_TRUE(message.showing());

    QSignalSpy ended(&message, &UiBlockingMessage::showingChanged);
    ASSERT_TRUE(ended.wait(10 * kShowMs));
    // Without the restart it would end a third of the wait early; a coarse
    // timer may end up to 5 % early.
    EXPECT_GE(sinceB.elapsed(), kShowMs * 9 / 10) << "the wait starts again with the second call";
    EXPECT_EQ(ran, std::vector<std::string>{"B"});
    EXPECT_FALSE(message.showing());
    // Shown twice (one per call), ended once.
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false}));

    QTest::qWait(2 * kShowMs);
    EXPECT_EQ(ran.size(), 1u) << "nothing runs a second time";
}

TEST(UiBlockingMessage, CallFromAnotherThreadStartsTheWaitOnTheObjectsThread)
{
    UiBlockingMessage message(kShowMs);
    std::thread::id ranOn;
    std::thread caller([&] { message.showBlockingMessage([&] { ranOn = std::this_thread::get_id(); }); });
    caller.join();
    QSignalSpy changed(&message, &UiBlockingMessage::showingChanged);
    ASSERT_TRUE(changed.wait(10 * kShowMs));
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_FALSE(message.showing());
}

TEST(UiBlockingMessage, AnActionThatAsksAgainKeepsTheNoticeUp)
{
    UiBlockingMessage message(kShowMs / 3);
    std::vector<bool> shown;
    QObject::connect(&message, &UiBlockingMessage::showingChanged, [&] { shown.push_back(message.showing()); });
    int runs = 0;
    std::function<void()> again = [&] {
        if (++runs == 1)
            message.showBlockingMessage(again);
    };
    message.showBlockingMessage(again);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !message.showing(); }, 20 * kShowMs));
    EXPECT_EQ(runs, 2);
    // Up with each call, down once, after the second run.
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false}));
}

// A kept message stays, whatever thread gave it, until the user closes it
// (the wait of "Please wait" does not end it); a newer one replaces it.
TEST(UiBlockingMessage, AKeptMessageStaysUntilClosed)
{
    UiBlockingMessage message(kShowMs);
    QSignalSpy changed(&message, &UiBlockingMessage::messageChanged);
    std::thread::id heardOn;
    QObject::connect(&message, &UiBlockingMessage::messageChanged, [&] { heardOn = std::this_thread::get_id(); });

    std::thread caller([&] { message.keepMessage("mount", "The mount does not answer"); });
    caller.join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed.count() == 1; }));
    EXPECT_EQ(heardOn, std::this_thread::get_id()) << "the pages hear of it on their own thread";
    EXPECT_EQ(message.messageContext(), "mount");
    EXPECT_EQ(message.messageText(), "The mount does not answer");

    message.showBlockingMessage([] {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !message.showing(); }, 20 * kShowMs));
    EXPECT_EQ(message.messageText(), "The mount does not answer") << "the notice's end leaves it";

    message.keepMessage("mount", "Communication error");
    EXPECT_EQ(message.messageText(), "Communication error");
    message.keepMessage("mount", "Communication error");
    EXPECT_EQ(changed.count(), 2) << "the same message again changes nothing";

    message.closeMessage();
    EXPECT_EQ(message.messageText(), "");
    EXPECT_EQ(message.messageContext(), "");
    message.closeMessage();
    EXPECT_EQ(changed.count(), 3) << "closing nothing changes nothing";
}
