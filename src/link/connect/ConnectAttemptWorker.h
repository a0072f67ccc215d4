#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>

namespace Telk {

// Runs a helper's connection attempts on detached threads, one at a time:
// a second start while an attempt runs is refused, so that two overlapping
// requests never build two stacks. An exception that escapes an attempt is
// logged and reported through onError instead of ending the process. The
// destructor waits for a running attempt, which uses its helper's members.
class ConnectAttemptWorker {
public:
    using ErrorHandler = std::function<void(const std::string& what)>;

    // name prefixes the log lines.
    ConnectAttemptWorker(std::string name, ErrorHandler onError);
    ~ConnectAttemptWorker();
    ConnectAttemptWorker(const ConnectAttemptWorker&) = delete;
    ConnectAttemptWorker& operator=(const ConnectAttemptWorker&) = delete;

    // False (and body dropped) while an attempt runs. onAccepted runs on the
    // calling thread once the attempt is accepted, before its thread starts.
    // A thread that cannot be started raises std::system_error and leaves
    // the worker idle.
    bool tryStart(std::function<void()> body, const std::function<void()>& onAccepted = nullptr);
    bool running();
    void waitIdle();

private:
    void run(std::function<void()>& body);

    std::string name_;
    ErrorHandler onError_;
    std::mutex mutex_;
    std::condition_variable idle_;
    bool running_ = false;
};

}  // namespace Telk
