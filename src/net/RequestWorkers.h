#pragma once

#include <functional>
#include <memory>

namespace Telk {

// The few threads on which the network servers do what their own thread
// must not: requests that talk to the motor controller (and may wait for
// it), and long work a request sets off. Jobs start in the order given, at
// most `maxThreads` at once; threads are started as jobs need them, up to
// that number, and kept. Nothing else bounds the queue: the host hands over
// at most one job per client, per datagram sender it keeps and per server
// tick, and those are bounded.
class RequestWorkers {
public:
    explicit RequestWorkers(int maxThreads);
    // stop().
    ~RequestWorkers();
    RequestWorkers(const RequestWorkers&) = delete;
    RequestWorkers& operator=(const RequestWorkers&) = delete;

    // Queues the job; dropped once stop() began. A job's exception is
    // logged.
    void post(std::function<void()> job);
    // Drops the jobs not yet started, waits for the running ones and joins
    // the threads. Must not be called from a job.
    void stop();
    // Threads started so far.
    int threads() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace Telk
