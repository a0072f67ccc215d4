#include "link/converse/LinkTurns.h"

namespace Telk {

namespace {
// The turns the transport's exchange on this thread runs on, and whether it
// made way for a stop.
thread_local const LinkTurns* t_turns = nullptr;
thread_local bool t_madeWay = false;
}  // namespace

void LinkTurns::take(Ticket& ticket)
{
    std::unique_lock<std::mutex> lock(mutex_);
    if (ticket.number == 0)
        ticket.number = ++issued_;
    const std::pair<int, std::uint64_t> place(rank(ticket), ticket.number);
    waiting_.insert(place);
    const bool unsentStop = place.first == 0;
    if (unsentStop)
        ++unsentStops_;
    turn_.wait(lock, [&] { return !busy_ && *waiting_.begin() == place; });
    waiting_.erase(place);
    if (unsentStop)
        --unsentStops_;
    busy_ = true;
}

void LinkTurns::give()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        busy_ = false;
    }
    turn_.notify_all();
}

bool LinkTurns::makeWayForAStop()
{
    if (!t_turns || !t_turns->unsentStopWaits())
        return false;
    t_madeWay = true;
    return true;
}

LinkTurns::Exchange::Exchange(const LinkTurns& turns) : outerTurns_(t_turns), outerMadeWay_(t_madeWay)
{
    t_turns = &turns;
    t_madeWay = false;
}

LinkTurns::Exchange::~Exchange()
{
    t_turns = outerTurns_;
    t_madeWay = outerMadeWay_;
}

bool LinkTurns::Exchange::madeWay() const { return t_madeWay; }

}  // namespace Telk
