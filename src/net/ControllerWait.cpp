#include "net/ControllerWait.h"

#include "core/threads/ICancellable.h"
#include "mount/object/IMount.h"

namespace Telk {

namespace {
thread_local const ControllerWait* tCurrent = nullptr;
}  // namespace

ControllerWait::ControllerWait(ICancellable& request, ICancellable* server)
    : request_(request), server_(server), end_(std::chrono::steady_clock::now() + kLimit), outer_(tCurrent)
{
    tCurrent = this;
}

ControllerWait::~ControllerWait() { tCurrent = outer_; }

const ControllerWait* ControllerWait::current() { return tCurrent; }

bool ControllerWait::await(IMount& mount) const
{
    for (;;) {
        if (mount.controllerGone())
            return false;
        if (mount.controllerAnswering())
            return true;
        if (request_.isCancelled() || (server_ && server_->isCancelled())
            || std::chrono::steady_clock::now() >= end_)
            return false;
        // The mount tells no change of its controller's state: it is looked
        // at again shortly (only while a request waits).
        request_.sleepAwaitCancel(static_cast<unsigned long>(kPoll.count()));
    }
}

CmdResp<U_ASTRO_COORD> liveHDObsv(IMount& mount)
{
    if (const ReadingAtArrival* arrival = ReadingAtArrival::current())
        return CmdResp<U_ASTRO_COORD>::ok(arrival->reading());
    const ControllerWait* wait = ControllerWait::current();
    if (!wait) {
        // The server's own thread never reads the link: only a reading the
        // mount has made lately serves there.
        if (const Nullable<U_ASTRO_COORD> latest = readingServingNow(mount))
            return CmdResp<U_ASTRO_COORD>::ok(latest.value());
        return CmdResp<U_ASTRO_COORD>(CmdRetType_::Timeout);
    }
    for (;;) {
        if (!wait->await(mount))
            return CmdResp<U_ASTRO_COORD>(CmdRetType_::Timeout);
        const CmdResp<U_ASTRO_COORD> hd = mount.recentHDObsv();
        // A reading counts only while the controller still answers (one
        // taken as it stopped may lag the axes); a failure then is the
        // read's own.
        if (mount.controllerAnswering())
            return hd;
        // The controller paused during the read: wait it out, read again.
    }
}

Nullable<U_ASTRO_COORD> readingServingNow(IMount& mount)
{
    if (mount.controllerGone() || !mount.controllerAnswering())
        return {};
    const Nullable<U_ASTRO_COORD> latest = mount.latestHDObsv();
    // One taken as the controller stopped answering may lag the axes.
    if (!latest || !mount.controllerAnswering())
        return {};
    return latest;
}

namespace {
thread_local const ReadingAtArrival* tReading = nullptr;
}  // namespace

ReadingAtArrival::ReadingAtArrival(const U_ASTRO_COORD& reading) : reading_(reading), outer_(tReading)
{
    tReading = this;
}

ReadingAtArrival::~ReadingAtArrival() { tReading = outer_; }

const ReadingAtArrival* ReadingAtArrival::current() { return tReading; }

}  // namespace Telk
