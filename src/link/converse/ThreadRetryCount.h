#pragma once

namespace Telk {

// A resend count that one thread sets for its own exchanges. Conversations
// run on the thread that asks for them, so a caller that would rather lose
// a reply than wait for a resend (a timed stream of points) sets its own
// count here for the scope of its work, and every other thread's exchanges
// keep the user's setting. Scopes nest; the previous count comes back when
// a scope ends, also by an exception.
class ScopedThreadRetryCount {
public:
    explicit ScopedThreadRetryCount(int retries);
    ~ScopedThreadRetryCount();
    ScopedThreadRetryCount(const ScopedThreadRetryCount&) = delete;
    ScopedThreadRetryCount& operator=(const ScopedThreadRetryCount&) = delete;

private:
    bool hadCount_;
    int previous_;
};

// The resend count of an exchange made on the calling thread: the thread's
// own count while a scope is open, else the configured one.
int retryCountForThisThread(int configured);

}  // namespace Telk
