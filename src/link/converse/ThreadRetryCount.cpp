/*
 * Keeps a thread-local retry count: each scope saves the previous flag and count and restores them
 * on exit, and retryCountForThisThread() prefers that count to the configured one.
 */
#include "link/converse/ThreadRetryCount.h"

namespace Telk {

namespace {
thread_local bool t_hasCount = false;
thread_local int t_count = 0;
}  // namespace

ScopedThreadRetryCount::ScopedThreadRetryCount(int retries) : hadCount_(t_hasCount), previous_(t_count)
{
    t_hasCount = true;
    t_count = retries;
}

ScopedThreadRetryCount::~ScopedThreadRetryCount()
{
    t_hasCount = hadCount_;
    t_count = previous_;
}

int retryCountForThisThread(int configured) { return t_hasCount ? t_count : configured; }

}  // namespace Telk
