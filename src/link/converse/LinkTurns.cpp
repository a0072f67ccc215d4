#include "link/converse/LinkTurns.h"

namespace Telk {

namespace {
// The turns the transport's exchange on this thread runs on, its ticket,
// and whether it made way.
thread_local const LinkTurns* t_turns = nullptr;
thread_local LinkTurns::Ticket* t_ticket = nullptr;
thread_local bool t_madeWay = false;
std::atomic<std::uint64_t> g_exchanges{0};
}  // namespace

std::uint64_t LinkTurns::newExchange() { return ++g_exchanges; }

std::uint64_t LinkTurns::exchange() { return t_ticket ? t_ticket->exchange : newExchange(); }

void LinkTurns::take(Ticket& ticket)
{
    std::unique_lock<std::mutex> lock(mutex_);
    // A stop coming back after it made way goes behind the stops waiting
    // now; any other exchange keeps the place it first asked for.
    if (ticket.number == 0 || (ticket.stop && ticket.sent))
        ticket.number = ++issued_;
    const std::pair<int, std::uint64_t> place(rank(ticket), ticket.number);
    waiting_.insert(place);
    if (ticket.stop)
        ++stopsWaiting_;
    turn_.wait(lock, [&] { return !busy_ && *waiting_.begin() == place; });
    waiting_.erase(place);
    if (ticket.stop)
        --stopsWaiting_;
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

bool LinkTurns::makeWay(bool betweenSends)
{
    if (!t_turns || !t_ticket || !t_turns->stopWaits())
        return false;
    if (t_ticket->stop && !betweenSends)
        return false;
    t_madeWay = true;
    return true;
}

bool LinkTurns::stopExchange() { return t_ticket && t_ticket->stop; }

int LinkTurns::earlierSends() { return t_ticket && t_ticket->stop ? t_ticket->sends : 0; }

void LinkTurns::sending()
{
    if (t_ticket && t_ticket->stop)
        ++t_ticket->sends;
}

LinkTurns::Exchange::Exchange(const LinkTurns& turns, Ticket& ticket)
    : outerTurns_(t_turns), outerTicket_(t_ticket), outerMadeWay_(t_madeWay)
{
    t_turns = &turns;
    t_ticket = &ticket;
    t_madeWay = false;
}

LinkTurns::Exchange::~Exchange()
{
    t_turns = outerTurns_;
    t_ticket = outerTicket_;
    t_madeWay = outerMadeWay_;
}

bool LinkTurns::Exchange::madeWay() const { return t_madeWay; }

}  // namespace Telk
