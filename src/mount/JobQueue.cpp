#include "mount/JobQueue.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>

#include "core/log/MzLog.h"

namespace Telk {

// Shared with the worker, so that a worker left to finish on its own (see
// the destructor) never touches a destroyed queue.
struct JobQueue::State {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> jobs;
    JobQueue::Around around;
    bool running = false;
    bool stop = false;
};

namespace {

std::shared_ptr<JobQueue::State> newState(JobQueue::Around around)
{
    auto s = std::make_shared<JobQueue::State>();
    s->around = std::move(around);
    return s;
}

void runJobs(const std::shared_ptr<JobQueue::State>& s)
{
    std::unique_lock<std::mutex> lock(s->mutex);
    for (;;) {
        s->wake.wait(lock, [&] { return s->stop || !s->jobs.empty(); });
        if (s->stop)
            break;
        std::function<void()> job = std::move(s->jobs.front());
        s->jobs.pop_front();
        s->running = true;
        lock.unlock();
        try {
            if (s->around)
                s->around(job);
            else
                job();
        } catch (const std::exception& e) {
            MzLog("JobQueue: a job ended with an exception: %s", e.what());
        } catch (...) {
            MzLog("JobQueue: a job ended with an unknown exception");
        }
        job = nullptr;
        lock.lock();
        s->running = false;
        if (s->jobs.empty())
            s->idle.notify_all();
    }
    s->running = false;
    s->idle.notify_all();
}

}  // namespace

JobQueue::JobQueue(Around around) : state_(newState(std::move(around))), worker_([s = state_] { runJobs(s); }) {}

JobQueue::~JobQueue()
{
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->stop = true;
        dropped.swap(state_->jobs);
    }
    dropped.clear();
    state_->wake.notify_all();
    state_->idle.notify_all();
    // A job that releases the last owner of this queue cannot wait for
    // itself: the worker then ends on its own after that job.
    if (std::this_thread::get_id() == worker_.get_id())
        worker_.detach();
    else
        worker_.join();
}

void JobQueue::post(std::function<void()> job)
{
    if (!job)
        return;
    // The job may release this queue before the worker is woken; the state
    // stays alive for the wake-up.
    const std::shared_ptr<State> s = state_;
    {
        std::lock_guard<std::mutex> lock(s->mutex);
        if (s->stop)
            return;
        s->jobs.push_back(std::move(job));
    }
    s->wake.notify_one();
}

void JobQueue::drain()
{
    std::unique_lock<std::mutex> lock(state_->mutex);
    state_->idle.wait(lock, [this] { return state_->stop || (state_->jobs.empty() && !state_->running); });
}

bool JobQueue::onWorkerThread() const { return std::this_thread::get_id() == worker_.get_id(); }

}  // namespace Telk
