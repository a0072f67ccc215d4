#include <gtest/gtest.h>

#include "procedures/info/InfoText.h"

namespace Telk {
namespace {

TEST(AlignmentTermText, ShowsDegreesOnlyFromOneDegreeOnWithMinutesToOneDecimal)
{
    const struct {
        double arcMinutes;
        const char* text;
    } cases[] = {
        {65.3, "1\u00B005.3\u2032"},
        {-30.0, "-30.0\u2032"},
        {0.0, "00.0\u2032"},
        {5.04, "05.0\u2032"},
        {60.0, "1\u00B000.0\u2032"},
        {-125.56, "-2\u00B005.6\u2032"},
        // Rounds up to a whole degree: the degree must not be lost.
        {59.96, "1\u00B000.0\u2032"},
        // An index error of a few arc-seconds either side is zero.
        {-0.04, "00.0\u2032"},
        {-0.06, "-00.1\u2032"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(alignmentTermText(c.arcMinutes), c.text) << c.arcMinutes;
}

TEST(MotorControllerVersionText, ReadsLowAndMiddleBytesInDecimalThenTheHighByteInHex)
{
    EXPECT_EQ(motorControllerVersionText(0x0B0203), "3.2.0B");
    EXPECT_EQ(motorControllerVersionText(0xFF0A01), "1.10.FF");
    EXPECT_EQ(motorControllerVersionText(0), "0.0.00");
}

}  // namespace
}  // namespace Telk
