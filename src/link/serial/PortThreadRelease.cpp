#include "link/serial/PortThreadRelease.h"

#include <pthread.h>
#include <system_error>
#include <thread>

#include "core/log/MzLog.h"

namespace Telk {

namespace {
thread_local bool t_portThread = false;
}  // namespace

void PortThreadRelease::markPortThread() { t_portThread = true; }

bool PortThreadRelease::onPortThread() { return t_portThread; }

void PortThreadRelease::handOff(std::shared_ptr<void> object)
{
    // Held on the heap until the thread drops it: should no thread be had,
    // it is kept for good rather than destroyed here.
    auto* const held = new std::shared_ptr<void>(std::move(object));
    try {
        std::thread([held] {
            // Not the port's name, which a new thread inherits.
            pthread_setname_np(pthread_self(), "LinkRelease");
            delete held;
        }).detach();
    } catch (const std::system_error& e) {
        MzLog("Serial link: no thread to let the link go on (%s); it is left as it is", e.what());
    }
}

}  // namespace Telk
