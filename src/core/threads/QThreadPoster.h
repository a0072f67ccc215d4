#pragma once

#include <functional>

class QObject;
class QThread;

namespace Telk {

// Hands a job to another thread through Qt's event queue: every hand-over
// of work to another thread's event loop goes through here. Jobs posted to
// one thread run there in the order posted.
//
// Qt's queue is not built for ThreadSanitizer, so the order it gives is
// invisible to the race detector; here it is marked (HandedCall: a release
// as the job is handed over, an acquire before it runs or is dropped), so
// that what the posting thread did before is ordered before the job, and a
// race in either is still reported.
class QThreadPoster {
public:
    // Returns at once; the job runs when the thread's event loop gets to it.
    static void post(QThread* thread, std::function<void()> job);
    // Returns at once; the job runs on the receiver's thread when its event
    // loop gets to it, and is dropped unrun if the receiver goes first.
    static void post(QObject* receiver, std::function<void()> job);
    // Runs the job now when called on the receiver's thread, else posts it.
    static void runOrPost(QObject* receiver, std::function<void()> job);
};

}  // namespace Telk
