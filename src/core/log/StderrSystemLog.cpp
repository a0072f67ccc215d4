// System log on desktop Linux: standard error, which the session's journal
// or the terminal collects. MZ_LOG_QUIET=1 silences it (for benchmarks).
#include "core/log/SystemLog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace Telk {

void systemLogWritev(const char* format, va_list args)
{
    static const bool quiet = [] {
        const char* q = std::getenv("MZ_LOG_QUIET");
        return q && std::strcmp(q, "0") != 0 && *q;
    }();
    if (quiet)
        return;
    // One write per line keeps lines of different threads apart. Most lines
    // fit the stack buffer; a longer one is formatted again into a buffer of
    // its own size, so that every line goes out whole.
    char stackBuf[8192];
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(stackBuf, sizeof stackBuf, format, copy);
    va_end(copy);
    if (n < 0)
        return;
    const size_t length = static_cast<size_t>(n);
    char* line = stackBuf;
    std::vector<char> heapBuf;
    if (length + 1 >= sizeof stackBuf) {
        heapBuf.resize(length + 2);
        va_copy(copy, args);
        std::vsnprintf(heapBuf.data(), length + 1, format, copy);
        va_end(copy);
        line = heapBuf.data();
    }
    line[length] = '\n';
    std::fwrite(line, 1, length + 1, stderr);
}

}  // namespace Telk
