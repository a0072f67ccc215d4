#include "link/converse/UnansweredSends.h"

namespace Telk {

void UnansweredSends::sent(const CBytes& frame, Clock::time_point at)
{
    forgetLost(at);
    if (sends_.size() >= kMostKept)
        sends_.pop_front();
    sends_.push_back({frame, at});
}

bool UnansweredSends::mayBeOwnReply(const CBytes& frame, Clock::time_point now)
{
    forgetLost(now);
    if (sends_.empty())
        return true;
    const bool own = sends_.front().frame == frame;
    sends_.pop_front();
    return own;
}

void UnansweredSends::answered(Clock::time_point now)
{
    forgetLost(now);
    if (!sends_.empty())
        sends_.pop_front();
}

bool UnansweredSends::anyOwed(Clock::time_point now)
{
    forgetLost(now);
    return !sends_.empty();
}

void UnansweredSends::forgetLost(Clock::time_point now)
{
    while (!sends_.empty() && now - sends_.front().at > kLongestOwed)
        sends_.pop_front();
}

}  // namespace Telk
