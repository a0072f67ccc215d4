/*
 * Matches replies to sends in order: sent() records each frame's expected reply form, answer()
 * takes the oldest send the reply may answer and drops it with every older one, and a data reply
 * for another exchange is kept for takeKept().
 */
#include "link/converse/UnansweredSends.h"

#include <algorithm>

namespace Telk {

void UnansweredSends::sent(Exchange by, const CBytes& frame)
{
    // At most kMostKept sends are remembered; the oldest is forgotten first.
    if (sends_.size() >= kMostKept)
        sends_.pop_front();
    sends_.push_back({by, ReplyForm::expectedFor(frame)});
}

UnansweredSends::Exchange UnansweredSends::answer(const CBytes& reply, Exchange current)
{
    const ReplyForm::Kind kind = ReplyForm::of(reply);
    auto it = std::find_if(sends_.begin(), sends_.end(),
                           [kind](const Send& s) { return ReplyForm::mayAnswer(s.expect, kind); });
    if (it == sends_.end())
        return 0;
    const Exchange by = it->by;
    sends_.erase(sends_.begin(), it + 1);
    // kept_ holds a single reply, so a later one for another exchange replaces it.
    if (by != current && kind == ReplyForm::Kind::Data)
        kept_.emplace(by, reply);
    return by;
}

void UnansweredSends::waitRanOut() { sends_.clear(); }

std::optional<CBytes> UnansweredSends::takeKept(Exchange ex)
{
    if (!kept_ || kept_->first != ex)
        return std::nullopt;
    std::optional<CBytes> reply(std::move(kept_->second));
    kept_.reset();
    return reply;
}

}  // namespace Telk
