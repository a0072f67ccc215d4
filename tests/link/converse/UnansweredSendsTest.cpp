// What a byte-stream link still owes a reply: replies answer the sends in
// their order, a stop's frame is told from another's, and a send whose
// reply never came is forgotten once no reply to it can be waited for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/converse/UnansweredSends.h"

using namespace Telk;
using std::chrono::milliseconds;

TEST(UnansweredSends, RepliesAnswerTheSendsInTheirOrder)
{
    using Clock = UnansweredSends::Clock;
    const Clock::time_point t0 = Clock::now();
    const struct {
        const char* what;
        std::vector<std::string> sent;  // one a millisecond from t0
        milliseconds replyAt;
        // Whether each reply, read in turn, may be ":K1"'s.
        std::vector<bool> ownForTheStop;
    } cases[] = {
        {"nothing owed: the reply can only be the stop's", {}, milliseconds(1), {true}},
        {"the stop's own send", {":K1"}, milliseconds(5), {true}},
        {"a read's late reply first, then the stop's", {":j1", ":K1"}, milliseconds(5), {false, true}},
        {"the other axis's stop is not this one's", {":K2", ":K1"}, milliseconds(5), {false, true}},
        {"two sends of the stop: either reply is its own", {":K1", ":K1"}, milliseconds(5), {true, true}},
        // A controller silent that long is found lost: a reply that late is
        // no longer looked for.
        {"the read's send forgotten after the longest wait", {":j1", ":K1"},
         UnansweredSends::kLongestOwed + milliseconds(1), {true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UnansweredSends owed;
        for (size_t i = 0; i < c.sent.size(); ++i)
            owed.sent(CBytes(c.sent[i]), t0 + milliseconds(i));
        // The stop's send, when forgotten, is the last one made.
        const Clock::time_point at = t0 + c.replyAt;
        for (const bool own : c.ownForTheStop)
            EXPECT_EQ(owed.mayBeOwnReply(CBytes(":K1"), at), own);
        EXPECT_FALSE(owed.anyOwed(at));
    }
}

// Replies read between two exchanges answer sends too, and no more sends
// are kept than a link could ever be owed replies for: the oldest go first.
TEST(UnansweredSends, RepliesBetweenExchangesAndTheOldestForgotten)
{
    using Clock = UnansweredSends::Clock;
    const Clock::time_point t0 = Clock::now();
    UnansweredSends owed;
    owed.sent(CBytes(":j1"), t0);
    owed.sent(CBytes(":K1"), t0);
    owed.answered(t0);
    EXPECT_TRUE(owed.mayBeOwnReply(CBytes(":K1"), t0));
    EXPECT_FALSE(owed.anyOwed(t0));

    owed.sent(CBytes(":j1"), t0);
    for (size_t i = 0; i < UnansweredSends::kMostKept; ++i)
        owed.sent(CBytes(":K1"), t0);
    EXPECT_TRUE(owed.mayBeOwnReply(CBytes(":K1"), t0)) << "the oldest send was kept past the bound";
}
