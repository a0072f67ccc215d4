#pragma once

#include <atomic>
#include <memory>

#include "link/converse/IConverser.h"
#include "link/converse/IConverserTimeout.h"
#include "link/converse/LinkTurns.h"

namespace Telk {

// Wraps a transport converser: serialises exchanges (one outstanding frame
// per link, whichever thread asks), optionally logs each one, and keeps the
// link's time-out state. The wrapped converser's converseTimeout() and
// lineHungUp() are re-emitted by this object on the same thread.
//
// Exchanges take their turns in the order they ask, stops first (see
// ScopedStopExchange and LinkTurns): a stop never waits behind a read, and
// two stops take turns, each send of one after a send of the other. An exchange under
// way that makes way for a stop (the transport decides where that keeps
// each reply with its own exchange) is sent again once the stops went out,
// and its caller sees only the outcome of that new exchange.
class SLConverser : public IConverser, public IConverserTimeout {
    Q_OBJECT
public:
    explicit SLConverser(std::shared_ptr<IConverser> converser);

    CmdResp<CBytes> converse(const CBytes& frame) override;
    bool lineHasHungUp() override { return converser_->lineHasHungUp(); }
    bool timedout() override;

    // Off when built. When on, every exchange is logged as
    // "TelkConv: Cmd=[...] <outcome> Resp=[...]".
    void setLoggingEnabled(bool on);
    bool loggingEnabled() const;

private:
    std::shared_ptr<IConverser> converser_;
    LinkTurns turns_;
    std::atomic<bool> logging_{false};
    std::atomic<bool> timedout_{false};
};

}  // namespace Telk
