// System log on desktop Linux: standard error, which the session's journal
// or the terminal collects. MZ_LOG_QUIET=1 silences it (for benchmarks).
#include "core/SystemLog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Telk {

void systemLogWritev(const char* format, va_list args)
{
    static const bool quiet = [] {
        const char* q = std::getenv("MZ_LOG_QUIET");
        return q && std::strcmp(q, "0") != 0 && *q;
    }();
    if (quiet)
        return;
    // One buffered write per line keeps lines of different threads apart.
    char buf[8192];
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(buf, sizeof buf - 1, format, copy);
    va_end(copy);
    if (n < 0)
        return;
    if (n > static_cast<int>(sizeof buf) - 2)
        n = sizeof buf - 2;
    buf[n] = '\n';
    std::fwrite(buf, 1, static_cast<size_t>(n) + 1, stderr);
}

}  // namespace Telk
