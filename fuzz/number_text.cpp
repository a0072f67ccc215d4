// Number text of protocol fields, settings and files: every parse either
// fails leaving the output as it was or gives a value that the other parses
// and the formatters agree with.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "FuzzSupport.h"
#include "core/values/NumberText.h"

using namespace Telk;

namespace {

void checkInts(const char* p, int len)
{
    constexpr std::int64_t kUntouched64 = 0x5A5A5A5A5A5A5A5ALL;
    constexpr std::int32_t kUntouched32 = 0x5A5A5A5A;
    std::int64_t v64 = kUntouched64;
    std::int32_t v32 = kUntouched32;
    const bool ok64 = liParseInt64(p, len, v64);
    const bool ok32 = liParseInt32(p, len, v32);
    if (!ok64) {
        fuzz::check(v64 == kUntouched64, "failed 64-bit parse changed its output");
        fuzz::check(!ok32, "32-bit parse accepts what the 64-bit one refuses");
    }
    if (!ok32)
        fuzz::check(v32 == kUntouched32, "failed 32-bit parse changed its output");
    if (ok64) {
        const bool fits = v64 >= std::numeric_limits<std::int32_t>::min() && v64 <= std::numeric_limits<std::int32_t>::max();
        fuzz::check(ok32 == fits, "32-bit parse disagrees with the 64-bit one on range");
        if (ok32)
            fuzz::check(v32 == v64, "32-bit and 64-bit values differ");
        const Nullable<std::int64_t> back = liParseInt64(liFormatInt64(v64));
        fuzz::check(back.hasValue() && back.value() == v64, "integer does not round-trip");
        // Every integer text is also a decimal number text.
        double d = 0;
        fuzz::check(liParseDouble(p, len, d), "integer text refused as a decimal");
        fuzz::check(d == static_cast<double>(v64) || std::fabs(d - static_cast<double>(v64)) <= std::fabs(d) * 1e-15,
                    "integer text reads as another decimal");
    }
}

void checkDouble(const char* p, int len)
{
    const double untouched = 4242.4242;
    double d = untouched;
    if (!liParseDouble(p, len, d)) {
        fuzz::check(d == untouched, "failed decimal parse changed its output");
        return;
    }
    fuzz::check(!std::isnan(d), "decimal parse gave NaN");
    if (!std::isfinite(d))
        return;
    const Nullable<double> back = liParseDouble(liFormatDouble(d));
    fuzz::check(back.hasValue(), "formatted decimal does not parse");
    fuzz::check(std::fabs(back.value() - d) <= std::fabs(d) * 1e-11, "decimal does not round-trip to 12 digits");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 4096)
        return 0;
    // With a length: the bytes as given, zeros included.
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkInts(text.data(), static_cast<int>(text.size()));
    checkDouble(text.data(), static_cast<int>(text.size()));
    // Zero-terminated: the text up to its first zero.
    checkInts(text.c_str(), -1);
    checkDouble(text.c_str(), -1);
    // The string forms agree with the pointer forms.
    std::int32_t v32 = 0;
    fuzz::check(liParseInt32(text).hasValue() == liParseInt32(text.data(), static_cast<int>(text.size()), v32),
                "string and pointer forms disagree");
    // Any double, formatted, reads back.
    if (size >= sizeof(double)) {
        double v;
        std::memcpy(&v, data, sizeof v);
        const std::string s = liFormatDouble(v);
        const Nullable<double> back = liParseDouble(s);
        if (std::isfinite(v))
            fuzz::check(back.hasValue() && std::fabs(back.value() - v) <= std::fabs(v) * 1e-11,
                        "formatted double does not read back");
        else
            fuzz::check(!back.hasValue(), "non-finite double text read as a number");
    }
    return 0;
}
