#pragma once

#include <chrono>
#include <memory>
#include <utility>

#include "core/threads/ReleasedOnLastCopy.h"

namespace Telk {

// Lets go of references to an object of the serial link whose destruction
// waits on its port's own thread (the port closes its device there and
// joins the thread; the transport waits for the notices told there),
// whichever thread holds the last reference. The port tells its line's
// hang-up on that thread, and a listener there may hold the last reference
// to the whole link: destroyed there, the object would wait for the very
// thread it runs on, for good.
class PortThreadRelease {
public:
    // Marks the calling thread as a serial port's own thread, for the rest
    // of its life.
    static void markPortThread();
    // Whether the calling thread is a serial port's own thread.
    static bool onPortThread();

    // Drops the reference here, except on a serial port's own thread: there
    // it is handed to a thread of its own, which drops it at once. If it was
    // the last, the object is destroyed there.
    template <class T>
    static void release(std::shared_ptr<T> object)
    {
        if (object && onPortThread())
            handOff(std::move(object));
    }

    // A reference to the object to hand out: once the last of its copies
    // goes, on whatever thread, the reference it was made from is let go as
    // release() does.
    template <class T>
    static std::shared_ptr<T> wrap(std::shared_ptr<T> object)
    {
        return releasedOnLastCopy(std::move(object), [](std::shared_ptr<T> last) { release(std::move(last)); });
    }

    // Returns once every object handed to a thread of its own has been let
    // go there, or at `until`; whether none is left. For the end of the
    // run: a link's teardown must not go on while the application's
    // objects go. Not on a serial port's thread.
    static bool waitForReleases(std::chrono::steady_clock::time_point until);

private:
    static void handOff(std::shared_ptr<void> object);
};

}  // namespace Telk
