/*
 * The runner and its worker share one Box. runOne puts a job in pending under the mutex and wakes
 * the worker, which takes the job, marks itself busy and runs it outside the lock.
 */
#include "core/threads/BackgroundRunner.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace Telk {

// Owned jointly, so the worker can still reach it after the runner is destroyed.
struct BackgroundRunner::Box {
    std::mutex mutex;
    std::condition_variable cv;
    bool stop = false;
    std::function<void()> pending;
    bool busy = false;
};

namespace {

void workerLoop(std::shared_ptr<BackgroundRunner::Box> box)
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(box->mutex);
            // busy is false only while the worker waits, so runOne sees true for the whole of a
            // job's run.
            box->busy = false;
            while (!box->stop && !box->pending)
                box->cv.wait(lock);
            if (!box->stop)
                job = std::move(box->pending);
            box->pending = nullptr;
            if (box->stop)
                job = nullptr;
            box->busy = true;
        }
        if (!job)
            break;
        job();
    }
}

}  // namespace

BackgroundRunner::BackgroundRunner()
    : BackgroundRunner([](std::function<void()> work) { std::thread(std::move(work)).detach(); })
{
}

BackgroundRunner::BackgroundRunner(const WorkerStarter& startWorker)
    : box_(std::make_shared<Box>())
{
    startWorker([box = box_] { workerLoop(box); });
}

// Does not wait: a job already running finishes, and the worker drops a pending one.
BackgroundRunner::~BackgroundRunner()
{
    {
        std::lock_guard<std::mutex> lock(box_->mutex);
        box_->stop = true;
    }
    box_->cv.notify_one();
}

void BackgroundRunner::runOne(std::function<void()> job)
{
    std::function<void()> replaced;
    {
        std::lock_guard<std::mutex> lock(box_->mutex);
        if (box_->busy)
            return;  // dropped; destroyed on this thread
        replaced = std::move(box_->pending);
        box_->pending = std::move(job);
    }
    box_->cv.notify_one();
}

}  // namespace Telk
