/*
 * Lets one connection attempt run at a time on a detached thread. running_ is set under mutex_
 * when an attempt is accepted and cleared, with idle_ notified, when it ends; waitIdle and the
 * destructor block on that.
 */
#include "link/connect/ConnectAttemptWorker.h"

#include <exception>
#include <thread>

#include "core/log/MzLog.h"

namespace Telk {

ConnectAttemptWorker::ConnectAttemptWorker(std::string name, ErrorHandler onError)
    : name_(std::move(name)), onError_(std::move(onError))
{
}

ConnectAttemptWorker::~ConnectAttemptWorker() { waitIdle(); }

bool ConnectAttemptWorker::tryStart(std::function<void()> body, const std::function<void()>& onAccepted)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (running_) {
            MzLog("%s: an attempt is already running; request ignored", name_.c_str());
            return false;
        }
        // Set before the thread exists, so a second tryStart made meanwhile is refused.
        running_ = true;
    }
    try {
        if (onAccepted)
            onAccepted();
        std::thread([this, body = std::move(body)]() mutable { run(body); }).detach();
    } catch (...) {
        std::lock_guard<std::mutex> lock(mutex_);
        running_ = false;
        idle_.notify_all();
        throw;
    }
    return true;
}

void ConnectAttemptWorker::run(std::function<void()>& body)
{
    try {
        body();
    } catch (const std::exception& e) {
        MzLog("%s: attempt ended by an error: %s", name_.c_str(), e.what());
        if (onError_)
            onError_(e.what());
    } catch (...) {
        MzLog("%s: attempt ended by an unknown error", name_.c_str());
        if (onError_)
            onError_("unknown error");
    }
    // Whatever the attempt captured is released before the helper may go.
    body = nullptr;
    // Cleared last, after body and its captures are gone, so when waitIdle returns nothing of the
    // attempt is left.
    std::lock_guard<std::mutex> lock(mutex_);
    running_ = false;
    idle_.notify_all();
}

bool ConnectAttemptWorker::running()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return running_;
}

void ConnectAttemptWorker::waitIdle()
{
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return !running_; });
}

}  // namespace Telk
