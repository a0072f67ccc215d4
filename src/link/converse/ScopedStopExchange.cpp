/*
 * Keeps a per-thread stack of stop scopes: each constructor pushes itself onto t_stop, the
 * destructor pops back to the outer one, and goesOut() calls the innermost scope's onOut.
 */
#include "link/converse/ScopedStopExchange.h"

namespace Telk {

namespace {
thread_local ScopedStopExchange* t_stop = nullptr;
}  // namespace

ScopedStopExchange::ScopedStopExchange(std::function<void()> onOut) : onOut_(std::move(onOut)), outer_(t_stop)
{
    t_stop = this;
}

ScopedStopExchange::~ScopedStopExchange() { t_stop = outer_; }

bool ScopedStopExchange::active() { return t_stop != nullptr; }

void ScopedStopExchange::goesOut()
{
    if (t_stop && t_stop->onOut_)
        t_stop->onOut_();
}

}  // namespace Telk
