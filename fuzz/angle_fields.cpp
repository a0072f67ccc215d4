// The degree (or hour), minute and second fields shown and edited for an
// angle, from any angle a mount, a file or a typed value can produce: the
// fields of a finite angle are finite, non-negative, below 60 where they are
// minutes or seconds, their texts are plain decimal text that reads back to
// them, and the display texts of the formatter never fail.
#include <cmath>
#include <cstdint>
#include <ctime>
#include <fuzzer/FuzzedDataProvider.h>
#include <memory>

#include "FuzzSupport.h"
#include "astro/AstroTestSupport.h"
#include "astro/format/AngleParts.h"
#include "astro/format/QAstroFormat.h"
#include "core/values/NumberText.h"

using namespace Telk;

namespace {

void checkField(const std::string& text, double value, bool minuteOrSecond)
{
    if (text.empty())
        return;
    for (char c : text)
        fuzz::check((c >= '0' && c <= '9') || c == '.', "field text holds more than digits and a point");
    const Nullable<double> back = liParseDouble(text);
    fuzz::check(back.hasValue(), "field text does not read as a number");
    if (minuteOrSecond)
        fuzz::check(back.value() < 60.0, "minute or second field shows 60 or more");
    fuzz::check(std::fabs(back.value() - value) <= 0.5 + std::fabs(value) * 1e-12, "field text far from its value");
}

void checkParts(double rad, bool isDegree, int code)
{
    fuzz::note("angle %.17g rad, %s, code %d", rad, isDegree ? "degrees" : "hours", code);
    const AngleParts p = radToAngleParts(rad, isDegree, code);
    fuzz::check(p.sign == (rad > 0 ? 1 : rad < 0 ? -1 : 0), "wrong sign");
    // Far beyond any angle a mount, a file or a user gives (1e300 radians
    // and more) the rounding overflows to infinity: no field is promised
    // there.
    if (code < 0 || code > 6 || !(std::fabs(rad) < 1e300))
        return;
    for (double f : {p.degOrHour, p.minute, p.second})
        fuzz::check(std::isfinite(f) && f >= 0.0, "field not finite or negative");
    fuzz::check(p.minute < 60.0 && p.second < 60.0, "minute or second field of 60 or more");
    const AngleStrParts s = radToAngleStr(rad, isDegree, code);
    fuzz::check(s.sign == p.sign, "texts and numbers disagree on the sign");
    checkField(s.degOrHour, p.degOrHour, false);
    checkField(s.minute, p.minute, true);
    checkField(s.second, p.second, true);
}

}  // namespace

MZ_FUZZ_WITH_QT()

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static auto settings = std::make_shared<QAstroFormatSettings>(std::make_shared<MemoryKVStore>());
    static QAstroFormat format(std::make_shared<astrotest::FakeLanguageManager>(), settings);

    FuzzedDataProvider in(data, size);
    const double a = in.ConsumeFloatingPoint<double>();
    const double b = in.ConsumeFloatingPoint<double>();
    const int code = in.ConsumeIntegralInRange<int>(-1, 7);
    const bool more = in.ConsumeBool();

    checkParts(a, true, code);
    checkParts(a, false, code);
    checkParts(b, in.ConsumeBool(), code);

    settings->setMorePrecision(more);
    const U_ASTRO_COORD c{a, b};
    const std::string texts[] = {
        format.pscopePos_00(a), format.rad_deg00(a), format.ha_01(a), format.ha_000(a), format.haDec_000(c),
        format.azAlt_0(c), format.azAlt_00(c), format.azAlt_000(c), format.axis_000(c), format.longitude_00(a),
        format.latitude_00(b), format.rad_degs000(a), format.rad_deg000(b), format.hour_00am(a),
        QAstroFormat::cardinalDirString(a), format.vmag(static_cast<float>(b)),
    };
    std::size_t total = 0;
    for (const std::string& t : texts)
        total += t.size();
    fuzz::check(total < 100000, "display texts of absurd length");
    return 0;
}
