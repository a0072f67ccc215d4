#pragma once

#include <cstdint>

namespace Telk {

// A calendar date as the calendar conversions return it.
struct CAACalendarDate {
    std::int64_t Year = 0;
    std::int64_t Month = 0;
    std::int64_t Day = 0;
};

}  // namespace Telk
