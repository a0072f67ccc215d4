#pragma once

#include <chrono>

#include "core/math/U_ASTRO_COORD.h"
#include "core/values/Nullable.h"
#include "link/protocol/CmdResp.h"
#include "mount/object/IMount.h"

namespace Telk {

class ICancellable;

// The wait of one request that is answered off the network server's thread
// for a motor controller that pauses: while the request runs, the wait is
// the calling thread's current one. A controller that does not answer but
// was not yet found silent only pauses, and the request waits for it; once
// it is found silent or restarted (or the mount went), the mount is served
// as if it were not there. On the server thread (no current wait) nothing
// ever waits.
class ControllerWait {
public:
    // How often a waiting request looks at the controller again.
    static constexpr std::chrono::milliseconds kPoll{20};
    // The longest a request waits, far beyond the time the mount takes to
    // find its controller silent.
    static constexpr std::chrono::seconds kLimit{60};

    // `request` is cancelled when the answer is no longer wanted, `server`
    // (may be null) when the server ends.
    ControllerWait(ICancellable& request, ICancellable* server);
    ~ControllerWait();
    ControllerWait(const ControllerWait&) = delete;
    ControllerWait& operator=(const ControllerWait&) = delete;

    // This thread's wait, or null (the server thread).
    static const ControllerWait* current();

    // True once the controller answers (at once while it does); false when
    // it is gone, or the wait was cancelled or lasted kLimit in all.
    bool await(IMount& mount) const;

    // A read of the controller (never a command that acts: nothing is sent
    // twice that would): with a current wait, one that timed out because
    // the controller paused is made again once it answers.
    template <typename Read>
    static auto readAfterPause(IMount& mount, Read read) -> decltype(read());

private:
    ICancellable& request_;
    ICancellable* server_;
    const std::chrono::steady_clock::time_point end_;
    const ControllerWait* outer_;
};

template <typename Read>
auto ControllerWait::readAfterPause(IMount& mount, Read read) -> decltype(read())
{
    const ControllerWait* wait = current();
    for (;;) {
        auto r = read();
        const bool pausedMeanwhile =
            !r.isOk() && r.ret.type == CmdRetType_::Timeout && !mount.controllerAnswering();
        if (!pausedMeanwhile || !wait || !wait->await(mount))
            return r;
    }
}

// The observed hour angle and declination, live: read (or taken from a
// reading recent enough) while the controller answers. With a current wait,
// a pause is waited out, and a read that timed out in it is made again once
// the controller answers. Without one (the server's own thread) the link is
// never read: the reading the request found as it arrived (ReadingAtArrival),
// else a recent reading while the controller answers, else Timeout at once.
// A read the controller refused is returned as it is.
CmdResp<U_ASTRO_COORD> liveHDObsv(IMount& mount);

// The reading liveHDObsv answers with on the server's own thread now: the
// controller answers and the mount has a recent reading; empty otherwise. A
// position read is then answered at once, without a request worker, from
// this very reading (ReadingAtArrival).
Nullable<U_ASTRO_COORD> readingServingNow(IMount& mount);

// While it lives, liveHDObsv on this thread answers with `reading`: the one
// a position read found as it arrived, taken once, so that a reading that
// ages out meanwhile still answers the request it let be answered at once.
class ReadingAtArrival {
public:
    explicit ReadingAtArrival(const U_ASTRO_COORD& reading);
    ~ReadingAtArrival();
    ReadingAtArrival(const ReadingAtArrival&) = delete;
    ReadingAtArrival& operator=(const ReadingAtArrival&) = delete;
    // This thread's, or null.
    static const ReadingAtArrival* current();
    const U_ASTRO_COORD& reading() const { return reading_; }

private:
    const U_ASTRO_COORD reading_;
    const ReadingAtArrival* outer_;
};

}  // namespace Telk
