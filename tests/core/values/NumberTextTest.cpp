#include <gtest/gtest.h>

#include <QLocale>
#include <clocale>
#include <cmath>
#include <limits>

#include "core/values/NumberText.h"

using namespace Telk;

namespace {
// Switches the C and Qt locales to German (decimal comma) for one test.
struct GermanLocale {
    std::string oldC = std::setlocale(LC_ALL, nullptr);
    QLocale oldQt;
    bool have = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    GermanLocale() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~GermanLocale()
    {
        std::setlocale(LC_ALL, oldC.c_str());
        QLocale::setDefault(oldQt);
    }
};
}  // namespace

TEST(NumberText, FormatTable)
{
    GermanLocale de;  // must make no difference
    struct Case { std::string got; const char* want; };
    const Case cases[] = {
        {liFormatDouble(0.1), "0.1"},
        {liFormatDouble(1.0 / 3), "0.333333333333"},
        {liFormatDouble(123456789012.0), "123456789012"},
        {liFormatDouble(1e12), "1e+12"},
        {liFormatDouble(1e-5), "1e-05"},
        {liFormatDouble(-2.5), "-2.5"},
        {liFormatDouble(0.0), "0"},
        {liFormatDouble(std::numeric_limits<double>::infinity()), "inf"},
        {liFormatDouble(-std::numeric_limits<double>::infinity()), "-inf"},
        {liFormatDouble(std::nan("")), "nan"},
        {liFormatInt32(std::numeric_limits<int32_t>::min()), "-2147483648"},
        {liFormatInt64(std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST(NumberText, ParseIntegers)
{
    int32_t v = 7;
    EXPECT_FALSE(liParseInt32("2147483648", -1, v));
    EXPECT_EQ(v, 7);
    int64_t w = 0;
    EXPECT_TRUE(liParseInt64("2147483648", -1, w));
    EXPECT_EQ(w, 2147483648LL);
    EXPECT_TRUE(liParseInt64("-9223372036854775808", -1, w));
    EXPECT_EQ(w, std::numeric_limits<int64_t>::min());
    EXPECT_FALSE(liParseInt64("9223372036854775808", -1, w));

    EXPECT_EQ(liParseInt32(std::string(" 42 ")).value(), 42);
    EXPECT_EQ(liParseInt32(std::string("+42")).value(), 42);
    EXPECT_EQ(liParseInt32(std::string("-42")).value(), -42);
    for (const char* bad : {"42abc", "4 2", "0x10", "", "  ", "+-1", "4.0", "\xB2"})
        EXPECT_TRUE(liParseInt32(std::string(bad)).isNull()) << bad;
    // The length bounds the text: "123" read as two characters.
    EXPECT_TRUE(liParseInt32("123", 2, v));
    EXPECT_EQ(v, 12);
}

TEST(NumberText, ParseDoublesInAnyLocale)
{
    GermanLocale de;
    EXPECT_TRUE(liParseDouble(std::string("1,5")).isNull());
    EXPECT_EQ(liParseDouble(std::string("1.5")).value(), 1.5);
    EXPECT_EQ(liParseDouble(std::string("-.5")).value(), -0.5);
    EXPECT_EQ(liParseDouble(std::string(" 2e-3 ")).value(), 2e-3);
    for (const char* bad : {"", "1.5x", "--1", "+-1", "1 e3", "1.2.3"})
        EXPECT_TRUE(liParseDouble(std::string(bad)).isNull()) << bad;
    // Decimal forms only: no words for infinities or NaN, no hexadecimal,
    // nothing beyond the range of a double.
    for (const char* bad : {"nan", "NaN", "-nan", "nan(1)", "inf", "-inf", "+INF", "infinity", "Infinity", "0x10",
                            "0x1p3", "1e999", "-1e999", ".", "e5", ".e5"})
        EXPECT_TRUE(liParseDouble(std::string(bad)).isNull()) << bad;
    for (const char* good : {"5.", ".5e1", "+0", "-0.0", "1E+2", "1e-300"})
        EXPECT_TRUE(liParseDouble(std::string(good)).hasValue()) << good;
    // Round trip through the text form.
    for (double d : {1.0 / 3, 6.02214076e23, -1e-300})
        EXPECT_NEAR(liParseDouble(liFormatDouble(d)).value(), d, std::abs(d) * 1e-11);
}
