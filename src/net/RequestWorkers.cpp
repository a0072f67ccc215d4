/*
 * Runs posted jobs on a pool of threads that grows as needed and shares one State. post queues a
 * job and may start a thread. Each thread loops in run, taking jobs in order. stop empties the
 * queue and joins every thread.
 */
#include "net/RequestWorkers.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "core/log/MzLog.h"

namespace Telk {

struct RequestWorkers::State {
    const int maxThreads;
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    std::vector<std::thread> threads;
    int idle = 0;
    bool stopping = false;

    // A count below 1 becomes 1, so at least one thread may start.
    explicit State(int n) : maxThreads(n < 1 ? 1 : n) {}

    void run()
    {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            // idle counts the threads waiting here; post compares it with the queue length to
            // decide whether another thread is needed.
            ++idle;
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            --idle;
            // stopping is checked before the queue, so a woken thread leaves even if jobs remain.
            if (stopping)
                return;
            std::function<void()> job = std::move(jobs.front());
            jobs.pop_front();
            // The job runs unlocked, so post and the other threads are not held up while it works.
            lock.unlock();
            try {
                job();
            } catch (const std::exception& e) {
                MzLog("RequestWorkers: a job ended with an exception: %s", e.what());
            } catch (...) {
                MzLog("RequestWorkers: a job ended with an unknown exception");
            }
            // The job is destroyed before relocking, so its captures are released outside the
            // mutex.
            job = nullptr;
            lock.lock();
        }
    }
};

RequestWorkers::RequestWorkers(int maxThreads) : state_(std::make_shared<State>(maxThreads)) {}

RequestWorkers::~RequestWorkers() { stop(); }

void RequestWorkers::post(std::function<void()> job)
{
    if (!job)
        return;
    State& s = *state_;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (s.stopping)
            return;
        s.jobs.push_back(std::move(job));
        // A thread more only when every one is busy.
        if (s.idle < static_cast<int>(s.jobs.size()) && static_cast<int>(s.threads.size()) < s.maxThreads) {
            try {
                s.threads.emplace_back([st = state_] { st->run(); });
            } catch (const std::system_error& e) {
                // The threads there are take the job in turn.
                MzLog("RequestWorkers: no thread more (%s)", e.what());
            }
        }
    }
    s.wake.notify_one();
}

void RequestWorkers::stop()
{
    State& s = *state_;
    std::deque<std::function<void()>> dropped;
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.stopping = true;
        dropped.swap(s.jobs);
        threads.swap(s.threads);
    }
    s.wake.notify_all();
    // Dropped jobs are destroyed here, after the lock is released, so their destructors never run
    // under the mutex.
    dropped.clear();
    for (std::thread& t : threads)
        t.join();
}

int RequestWorkers::threads() const
{
    std::lock_guard<std::mutex> lock(state_->mutex);
    return static_cast<int>(state_->threads.size());
}

}  // namespace Telk
