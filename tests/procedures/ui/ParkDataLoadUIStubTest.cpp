#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <future>
#include <thread>

#include "common/SignalCounter.h"
#include "core/threads/ControlledCancellable.h"
#include "procedures/ui/ParkDataLoadUIStub.h"

using namespace Telk;
using Option = ParkDataLoadOption_::E;

namespace {

// Asks on a thread of its own, as the mount does.
std::future<Option> askFromWorker(ParkDataLoadUIStub& stub)
{
    return std::async(std::launch::async, [&stub] { return stub.askParkDataLoad(); });
}

// The same, for an asker that may give up (a connect that is cancelled).
std::future<Option> askFromWorker(ParkDataLoadUIStub& stub, ControlledCancellable& cancel)
{
    return std::async(std::launch::async, [&stub, &cancel] { return stub.askParkDataLoad(cancel); });
}

bool waitForQuestion(const Telk::Test::SignalCounter& shown, int count)
{
    return QTest::qWaitFor([&] { return shown.count() >= count; }, 5000);
}

// A question asked from a worker and shown to the pages, not yet answered.
class OpenQuestion : public ::testing::Test {
protected:
    void SetUp() override
    {
        answer = askFromWorker(*stub);
        ASSERT_TRUE(waitForQuestion(shown, 1));
    }
    // A test that stopped early must not leave the asker waiting.
    void TearDown() override
    {
        if (stub)
            stub->closeQuestions();
    }

    std::unique_ptr<ParkDataLoadUIStub> stub = std::make_unique<ParkDataLoadUIStub>();
    Telk::Test::SignalCounter shown {stub.get(), &ParkDataLoadUIStub::shouldShow};
    std::future<Option> answer;
};

}  // namespace

TEST(ParkDataLoadUIStub, EachQuestionGetsItsOwnAnswer)
{
    ParkDataLoadUIStub stub;
    Telk::Test::SignalCounter shown(&stub, &ParkDataLoadUIStub::shouldShow);

    auto first = askFromWorker(stub);
    ASSERT_TRUE(waitForQuestion(shown, 1));
    stub.setResult(ParkDataLoadOption_::Load);
    EXPECT_EQ(first.get(), ParkDataLoadOption_::Load);

    // The first answer is spent: the second question waits for its own.
    auto second = askFromWorker(stub);
    ASSERT_TRUE(waitForQuestion(shown, 2));
    EXPECT_EQ(second.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
    stub.setResult(ParkDataLoadOption_::Discard);
    stub.setResult(ParkDataLoadOption_::Load);  // a second answer is ignored
    EXPECT_EQ(second.get(), ParkDataLoadOption_::Discard);
}

TEST_F(OpenQuestion, AValueThatIsNoAnswerCountsAsCancel)
{
    // As QML may pass it: a plain number.
    ASSERT_TRUE(QMetaObject::invokeMethod(stub.get(), "setResult", Q_ARG(Telk::ParkDataLoadOption_::E, Option(7))));
    EXPECT_EQ(answer.get(), ParkDataLoadOption_::Cancel);
}

// Nobody answers and the application quits: the waiting thread is let go
// with Cancel (the saved data stays), and later questions are not shown.
TEST_F(OpenQuestion, QuittingEndsAnUnansweredQuestion)
{
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    ASSERT_EQ(answer.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(answer.get(), ParkDataLoadOption_::Cancel);

    EXPECT_EQ(askFromWorker(*stub).get(), ParkDataLoadOption_::Cancel);
    EXPECT_EQ(shown.count(), 1);
}

TEST(ParkDataLoadUIStub, AskingOnThePagesThreadDoesNotHang)
{
    ParkDataLoadUIStub stub;
    Telk::Test::SignalCounter shown(&stub, &ParkDataLoadUIStub::shouldShow);
    EXPECT_EQ(stub.askParkDataLoad(), ParkDataLoadOption_::Cancel);
    EXPECT_EQ(shown.count(), 0);
}

TEST_F(OpenQuestion, ReleasedStubLetsTheAskerGo)
{
    stub.reset();
    ASSERT_EQ(answer.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_EQ(answer.get(), ParkDataLoadOption_::Cancel);
}

// An asker that gives up withdraws its question: it gets Cancel (the saved
// data stays), the pages are asked to close the question, and the answer
// the pages may still give it never reaches the next question. An answer
// that came first stands; a question given up before it was asked is never
// shown.
TEST(ParkDataLoadUIStub, AQuestionItsAskerGaveUpIsWithdrawn)
{
    struct Case {
        const char* what;
        bool cancelFirst;    // given up before it is asked
        bool answeredFirst;  // the user answered before it was given up
        Option expected;
    };
    const Case cases[] = {
        {"given up while open", false, false, ParkDataLoadOption_::Cancel},
        {"given up before it is asked", true, false, ParkDataLoadOption_::Cancel},
        {"answered, then given up", false, true, ParkDataLoadOption_::Load},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParkDataLoadUIStub stub;
        Telk::Test::SignalCounter shown(&stub, &ParkDataLoadUIStub::shouldShow);
        Telk::Test::SignalCounter closed(&stub, &ParkDataLoadUIStub::shouldClose);
        ControlledCancellable cancel;
        if (c.cancelFirst)
            cancel.cancel();
        auto answer = askFromWorker(stub, cancel);
        if (!c.cancelFirst) {
            ASSERT_TRUE(waitForQuestion(shown, 1));
            if (c.answeredFirst)
                stub.setResult(ParkDataLoadOption_::Load);
            cancel.cancel();
        }
        ASSERT_EQ(answer.wait_for(std::chrono::seconds(5)), std::future_status::ready);
        EXPECT_EQ(answer.get(), c.expected);
        EXPECT_EQ(shown.count(), c.cancelFirst ? 0 : 1);
        EXPECT_EQ(closed.count(), c.cancelFirst || c.answeredFirst ? 0 : 1);

        // The pages' late answer to the withdrawn question is spent on it.
        stub.setResult(ParkDataLoadOption_::Discard);
        const int before = shown.count();
        auto next = askFromWorker(stub);
        ASSERT_TRUE(waitForQuestion(shown, before + 1));
        EXPECT_EQ(next.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
        stub.setResult(ParkDataLoadOption_::Load);
        EXPECT_EQ(next.get(), ParkDataLoadOption_::Load);
    }
}
