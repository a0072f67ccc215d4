/*
 * Formats each line once for the system log. Only when sinks are registered does it format the
 * line again, into a 5000-byte buffer handed to every sink. Sinks live in an id-keyed map behind a
 * mutex, and an atomic count lets a line skip the second formatting when there are none.
 * Indentation is kept per thread. The Telk helpers append formatted text to a string within its
 * reserved capacity.
 */
#include "core/log/MzLog.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "core/log/SystemLog.h"

namespace {

thread_local int t_indent = 0;

using Sink = std::function<void(const char*)>;

struct Registry {
    std::mutex mutex;
    std::map<int, std::shared_ptr<Sink>> sinks;
    int nextId = 0;
    std::atomic<int> count{0};
};

Registry& registry()
{
    static Registry* r = new Registry;  // never destroyed: threads may log during exit
    return *r;
}

constexpr size_t kSinkBufSize = 5000;

}  // namespace

void MzLog(const char* format, ...)
{
    // A level below one, as after more pops than pushes, gives no indent.
    const int level = t_indent < 1 ? 0 : t_indent;
    va_list args;
    va_start(args, format);
    if (level == 0) {
        MzLogv(format, args);
    } else {
        // The spaces go in front of the format string itself, so level 2 turns "x=%d" into four
        // spaces followed by "x=%d".
        std::string indented(static_cast<size_t>(2 * level), ' ');
        indented += format ? format : "";
        MzLogv(indented.c_str(), args);
    }
    va_end(args);
}

void MzLogv(const char* format, va_list args)
{
    if (!format)
        return;
    va_list copy;
    // systemLogWritev consumes args, so the sink formatting needs its own copy.
    va_copy(copy, args);
    Telk::systemLogWritev(format, args);
    Registry& r = registry();
    if (r.count.load(std::memory_order_acquire) == 0) {
        va_end(copy);
        return;
    }
    char buf[kSinkBufSize];
    // Sinks see at most 4999 characters of a line, while the system log gets it whole.
    if (std::vsnprintf(buf, sizeof buf, format, copy) < 0)
        buf[0] = 0;
    va_end(copy);
    // Sinks run without the registry lock so a sink may itself log.
    std::vector<std::shared_ptr<Sink>> snapshot;
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        snapshot.reserve(r.sinks.size());
        for (const auto& kv : r.sinks)
            snapshot.push_back(kv.second);
    }
    // The shared pointers keep each sink alive through its call, even if it is removed meanwhile.
    for (const auto& s : snapshot)
        (*s)(buf);
}

void MzLogIndentPush() { ++t_indent; }
void MzLogIndentPop() { --t_indent; }

int MzLogAddSink(std::function<void(const char*)> sink)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    const int id = r.nextId++;
    if (r.sinks.emplace(id, std::make_shared<Sink>(std::move(sink))).second)
        r.count.fetch_add(1, std::memory_order_release);
    return id;
}

void MzLogRemoveSink(int id)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    if (r.sinks.erase(id))
        r.count.fetch_sub(1, std::memory_order_release);
}

namespace Telk {

void stdstring_vprintf(std::string& s, const char* format, va_list args)
{
    const size_t L = s.size();
    const size_t M = s.capacity();
    if (L >= M)
        return;
    // Example: with size 5 and capacity 16, s is resized to 15 and vsnprintf gets 11 bytes. A
    // 3-character result leaves size 8, while a 20-character one leaves size 15 with the text cut
    // short.
    s.resize(M - 1);
    const int n = std::vsnprintf(&s[L], M - L, format, args);
    if (n < 0)
        s.resize(L);
    else if (static_cast<size_t>(n) < M - L)
        s.resize(L + static_cast<size_t>(n));
    // else: s keeps M - 1 characters, the new text cut to fit
}

void stdstring_printf(std::string& s, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    stdstring_vprintf(s, format, args);
    va_end(args);
}

}  // namespace Telk
