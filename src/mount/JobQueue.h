#pragma once

#include <functional>
#include <memory>
#include <thread>

namespace Telk {

// Runs short jobs one after another, in the order they were handed over, on
// one worker thread of its own. Nothing is dropped: a job handed over while
// another runs waits its turn, so a park, a shutter or a PPEC command sent
// in quick succession all reach the mount. The destructor drops the jobs not
// yet started, lets the running one finish and joins the worker, so no job
// outlives the object whose pointer it holds.
class JobQueue {
public:
    // Runs one job on the worker; given, it wraps every job (and must call
    // it), so that the owner sets up what its jobs run under.
    using Around = std::function<void(const std::function<void()>& job)>;

    explicit JobQueue(Around around = nullptr);
    ~JobQueue();
    JobQueue(const JobQueue&) = delete;
    JobQueue& operator=(const JobQueue&) = delete;

    // Queues the job. After the destructor began, the job is dropped.
    void post(std::function<void()> job);
    // Returns once every job handed over before the call has run. Must not
    // be called from a job.
    void drain();
    // Whether the calling thread is the worker (a job is running on it).
    bool onWorkerThread() const;

    struct State;

private:
    std::shared_ptr<State> state_;
    std::thread worker_;
};

}  // namespace Telk
