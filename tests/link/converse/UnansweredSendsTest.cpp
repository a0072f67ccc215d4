// What a byte-stream link still owes a reply: a reply answers the oldest
// send owed that can have it, judged by what it says, and a wait that runs
// out leaves nothing owed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/converse/UnansweredSends.h"

using namespace Telk;

namespace {

// One event on the link: a send of an exchange, a whole reply read (with
// the exchange it must be found to answer, 0 for nobody's), or a wait that
// ran out.
struct Event {
    enum { Send, Reply, WaitRanOut } what;
    UnansweredSends::Exchange exchange;  // the sender, or whose the reply is
    std::string text;
};
Event send(UnansweredSends::Exchange by, std::string frame) { return {Event::Send, by, std::move(frame)}; }
Event reply(std::string r, UnansweredSends::Exchange whose) { return {Event::Reply, whose, std::move(r)}; }
Event ranOut() { return {Event::WaitRanOut, 0, {}}; }

}  // namespace

TEST(UnansweredSends, AReplyAnswersTheOldestSendThatCanHaveIt)
{
    // Exchange 1 is a read or another stop, exchange 2 the stop under way:
    // each reply is read while exchange 2 has the link.
    const struct {
        const char* what;
        std::vector<Event> events;
    } cases[] = {
        {"a stop's own reply", {send(2, ":K1\r"), reply("=\r", 2)}},
        {"a read's late reply is passed over, the stop's taken",
         {send(1, ":j1\r"), send(2, ":K1\r"), reply("=000001\r", 1), reply("=\r", 2)}},
        {"a read's reply lost: the bare reply is the stop's, the read's coming later nobody's",
         {send(1, ":j1\r"), send(2, ":K1\r"), reply("=\r", 2), reply("=000001\r", 0)}},
        {"a read's reply doubled: the second is nobody's, never the stop's",
         {send(1, ":j1\r"), reply("=000001\r", 1), send(2, ":K1\r"), reply("=000001\r", 0), reply("=\r", 2)}},
        {"two stops: the first bare reply is the older one's",
         {send(1, ":K2\r"), send(2, ":K1\r"), reply("=\r", 1), reply("=\r", 2)}},
        {"a refusal answers any frame, the oldest first",
         {send(1, ":j1\r"), send(2, ":K1\r"), reply("!0\r", 1), reply("!1\r", 2)}},
        {"a wait that ran out leaves nothing owed: a late read reply is nobody's",
         {send(1, ":j1\r"), ranOut(), send(2, ":K1\r"), reply("=000001\r", 0), reply("=\r", 2)}},
        {"a lost stop reply is not handed on to the next stop",
         {send(1, ":K1\r"), ranOut(), send(2, ":K2\r"), reply("=\r", 2)}},
        {"a stop's sends before and after its wait: either reply is its own",
         {send(2, ":K1\r"), send(2, ":K1\r"), reply("=\r", 2), reply("=\r", 2)}},
        {"a frame whose reply is not told by its form takes any reply",
         {send(1, ":c1\r"), send(2, ":K1\r"), reply("=\r", 1), reply("=\r", 2)}},
        {"the stop by the newer command set: its reply is bare too",
         {send(1, ":X10002\r"), send(2, ":X1020000000000000000\r"), reply("=\r", 2)}},
        {"a reply no send owed can have is nobody's, and what is owed stays",
         {send(1, ":j1\r"), reply("=\r", 0), reply("=000001\r", 1)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UnansweredSends owed;
        for (const Event& e : c.events) {
            switch (e.what) {
            case Event::Send:
                owed.sent(e.exchange, CBytes(e.text));
                break;
            case Event::Reply:
                EXPECT_EQ(owed.answer(CBytes(e.text), 2), e.exchange) << e.text;
                break;
            case Event::WaitRanOut:
                owed.waitRanOut();
                break;
            }
        }
        EXPECT_FALSE(owed.anyOwed());
    }
}

// A read's reply that came while a stop had the link is kept for the read,
// handed to it once; a bare reply is never kept (a command is sent again:
// its reply may have been the stop's).
TEST(UnansweredSends, AReadsReplyThatCameForItWhileItMadeWayIsKeptForIt)
{
    UnansweredSends owed;
    owed.sent(1, CBytes(":j1\r"));
    owed.sent(2, CBytes(":K1\r"));
    EXPECT_EQ(owed.answer(CBytes("=000001\r"), 2), 1u);
    EXPECT_EQ(owed.answer(CBytes("=\r"), 2), 2u);
    EXPECT_FALSE(owed.takeKept(2).has_value()) << "kept for another exchange";
    const std::optional<CBytes> kept = owed.takeKept(1);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->StdString(), "=000001\r");
    EXPECT_FALSE(owed.takeKept(1).has_value()) << "handed over twice";

    owed.sent(3, CBytes(":G1\r"));
    owed.sent(2, CBytes(":K1\r"));
    EXPECT_EQ(owed.answer(CBytes("=\r"), 2), 3u);
    EXPECT_FALSE(owed.takeKept(3).has_value());
}

// No more sends are kept than a link could ever owe replies for: the
// oldest go first.
TEST(UnansweredSends, TheOldestSendsAreForgottenPastTheBound)
{
    UnansweredSends owed;
    owed.sent(1, CBytes(":j1\r"));
    for (size_t i = 0; i < UnansweredSends::kMostKept; ++i)
        owed.sent(2, CBytes(":K1\r"));
    EXPECT_EQ(owed.answer(CBytes("=000001\r"), 2), 0u) << "the oldest send was kept past the bound";
    EXPECT_TRUE(owed.anyOwed());
}
