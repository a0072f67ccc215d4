#pragma once

#include <functional>
#include <memory>

namespace Telk {

// Runs short jobs one at a time on a detached worker thread of its own,
// never letting work pile up: at most one job runs and one waits. A job
// offered while another runs is dropped; one offered while another waits
// replaces it.
class BackgroundRunner {
public:
    // Starts `work`, the worker's loop, on a thread of its own.
    using WorkerStarter = std::function<void(std::function<void()> work)>;

    // The worker runs on a new detached std::thread.
    BackgroundRunner();
    // The worker runs wherever `startWorker` runs it: tests start it late.
    explicit BackgroundRunner(const WorkerStarter& startWorker);
    ~BackgroundRunner();
    BackgroundRunner(const BackgroundRunner&) = delete;
    BackgroundRunner& operator=(const BackgroundRunner&) = delete;

    void runOne(std::function<void()> job);

    struct Box;

private:
    std::shared_ptr<Box> box_;
};

}  // namespace Telk
