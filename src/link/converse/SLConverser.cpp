/*
 * Serialises a transport converser's exchanges through LinkTurns: converse() takes a turn, runs
 * the inner exchange with the thread marked as on these turns, and repeats while the transport
 * made way for a stop; then it logs once and notifies listeners only when the time-out state
 * flips.
 */
#include "link/converse/SLConverser.h"

#include "core/log/MzLog.h"
#include "link/converse/FrameLogText.h"
#include "link/converse/ScopedStopExchange.h"

namespace Telk {

SLConverser::SLConverser(std::shared_ptr<IConverser> converser) : converser_(std::move(converser))
{
    // Direct: the signal must reach listeners on the conversing thread, as
    // the inner converser emits it, whatever thread this object lives in.
    connect(converser_.get(), &IConverser::converseTimeout, this, &IConverser::converseTimeout,
            Qt::DirectConnection);
    connect(converser_.get(), &IConverser::lineHungUp, this, &IConverser::lineHungUp, Qt::DirectConnection);
}

CmdResp<CBytes> SLConverser::converse(const CBytes& frame)
{
    CmdResp<CBytes> r(CmdRetType_::Other);
    // One ticket serves every turn, so a non-stop exchange that made way keeps its place and all
    // turns share one exchange id.
    LinkTurns::Ticket ticket(ScopedStopExchange::active());
    for (;;) {
        turns_.take(ticket);
        struct Give {
            LinkTurns& turns;
            ~Give() { turns.give(); }
        } give{turns_};
        if (ticket.stop)
            ScopedStopExchange::goesOut();
        ticket.sent = true;
        // Declared after give, so it is destroyed first: the thread's turn markers are restored
        // before the link is handed on.
        LinkTurns::Exchange exchange(turns_, ticket);
        r = converser_->converse(frame);
        if (!exchange.madeWay())
            break;
    }
    if (logging_.load(std::memory_order_relaxed)) {
        const std::string outcome = CmdRetTypeString(r.ret.type);
        const std::string reply = r.valid ? frameLogText(r.value()) : std::string();
        MzLog("TelkConv: Cmd=[%s] <%s> Resp=[%s]", frameLogText(frame).c_str(), outcome.c_str(), reply.c_str());
    }
    const bool nowTimedout = r.ret.type == CmdRetType_::Timeout;
    // exchange() returns the old value, so two Timeouts in a row notify the listeners once.
    if (timedout_.exchange(nowTimedout) != nowTimedout)
        timedoutListeners(nowTimedout);
    return r;
}

bool SLConverser::timedout() { return timedout_.load(); }

void SLConverser::setLoggingEnabled(bool on) { logging_.store(on); }

bool SLConverser::loggingEnabled() const { return logging_.load(); }

}  // namespace Telk
