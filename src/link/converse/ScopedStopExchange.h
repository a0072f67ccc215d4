#pragma once

#include <functional>

namespace Telk {

// Marks the exchanges the calling thread makes while the scope lives as
// stops: on the link they go before every exchange waiting for it, and an
// exchange under way that may be sent again makes way for one that has not
// gone out yet (see LinkTurns), so a stop never waits behind a read; the
// controller's watch never holds one back for a status read of its own.
// `onOut`, when given, is called each time the stop takes the link to send
// its frame (once per turn: its first send, and its first after making way
// for another stop), on this thread, while the link is the stop's: it must
// not use the link.
// Scopes nest; the innermost one's call is made.
class ScopedStopExchange {
public:
    explicit ScopedStopExchange(std::function<void()> onOut = {});
    ~ScopedStopExchange();
    ScopedStopExchange(const ScopedStopExchange&) = delete;
    ScopedStopExchange& operator=(const ScopedStopExchange&) = delete;

    // Whether the calling thread's exchanges are stops now.
    static bool active();
    // Called by the link as a stop of the calling thread goes out.
    static void goesOut();

private:
    std::function<void()> onOut_;
    ScopedStopExchange* outer_;
};

}  // namespace Telk
