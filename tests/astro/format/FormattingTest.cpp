/*
 * Checks the astronomical text formatting: radToAngleStr and radToAngleParts split a radian angle
 * into a sign and sexagesimal fields at a precision chosen by a code, and QAstroFormat builds
 * display strings for times, hour angles, azimuth/altitude, axes, longitude, latitude and
 * magnitudes. Most tests compare whole strings character for character, including the prime marks
 * and padding spaces. The Formatter fixture gives one in-memory store and one settings object to
 * the formatter. A settings change is therefore seen by later calls, and by new settings objects
 * that read the same store.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <clocale>
#include <ctime>
#include <string>

#include "astro/AstroTestSupport.h"
#include "astro/format/AngleParts.h"
#include "astro/format/QAstroFormat.h"
#include "core/ui/LanguageManager.h"

using namespace Telk;
using astrotest::kDeg;

namespace {

// Radians per hour of angle: a full turn of 2π is 24 hours, so one hour is 15 degrees.
constexpr double kHour = M_PI / 12.0;
// Builds a radian angle from degrees, minutes and seconds; dms(1, 5.26, 0) is about 1.0877° times
// kDeg.
double dms(double d, double m, double s) { return (d + m / 60 + s / 3600) * kDeg; }
// Same for hours, minutes and seconds; hms(12, 30, 59.996) is about 12.516666 h times kHour.
double hms(double h, double m, double s) { return (h + m / 60 + s / 3600) * kHour; }

TEST(AngleParts, SplitRoundAndCarry)
{
    // As the rows show, code 0 gives seconds with two decimals, 1 tenths of seconds, 2 whole
    // seconds, 3 minutes with one decimal, 4 whole minutes, 5 the first field with one decimal and
    // 6 the first field whole; unused fields are empty and codes outside 0 to 6 give all three
    // empty, though the sign is still reported. Sign is 0 whenever the value rounds to zero, so
    // -0.004″ at code 0 has no sign while -0.06″ at code 1 keeps -1 as 00.1. Carries propagate
    // without wrapping: 359°59′59.7″ at code 2 becomes 360 00 00.
    struct Case {
        const char* what;
        double rad;
        bool deg;
        int code;
        int sign;
        const char *d, *m, *s;
    } cases[] = {
        {"seconds round to 60 and carry", hms(12, 30, 59.996), false, 0, 1, "12", "31", "00.00"},
        {"carry through minutes into the first field", dms(359, 59, 59.7), true, 2, 1, "360", "00", "00"},
        {"negative half degree", -0.5 * kDeg, true, 4, -1, "0", "30", ""},
        {"minutes with one decimal", dms(1, 5.26, 0), true, 3, 1, "1", "05.3", ""},
        {"hours with one decimal", 7.26 * kHour, false, 5, 1, "7.3", "", ""},
        {"whole hours", 7.26 * kHour, false, 6, 1, "7", "", ""},
        {"exactly zero", 0.0, true, 0, 0, "0", "00", "00.00"},
        {"a negative that rounds to zero is zero", dms(0, 0, -0.004), true, 0, 0, "0", "00", "00.00"},
        {"a negative of whole minutes that rounds to zero", -0.4 / 60 * kDeg, true, 4, 0, "0", "00", ""},
        {"a negative that rounds to a tenth of a second keeps its sign", dms(0, 0, -0.06), true, 1, -1, "0", "00",
         "00.1"},
        {"a negative hour that rounds to zero", -0.04 * kHour, false, 5, 0, "0.0", "", ""},
        {"tenths of seconds", dms(45, 3, 7.26), true, 1, 1, "45", "03", "07.3"},
        {"unknown code", -1.0, true, 9, -1, "", "", ""},
        {"negative code", 1.0, true, -1, 1, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const AngleStrParts p = radToAngleStr(c.rad, c.deg, c.code);
        EXPECT_EQ(p.sign, c.sign);
        EXPECT_EQ(p.degOrHour, c.d);
        EXPECT_EQ(p.minute, c.m);
        EXPECT_EQ(p.second, c.s);
    }
    // The numeric variant with an unknown code returns all-zero fields and sign 1 for a positive
    // input.
    const AngleParts unknown = radToAngleParts(2.0, true, 7);
    EXPECT_EQ(unknown.sign, 1);
    EXPECT_EQ(unknown.degOrHour + unknown.minute + unknown.second, 0.0);
    // At code 2 seconds are rounded to the nearest whole, 30.51 up to 31 and 30.49 down to 30, not
    // truncated.
    EXPECT_EQ(radToAngleParts(dms(10, 0, 30.51), true, 2).second, 31.0);
    EXPECT_EQ(radToAngleParts(dms(10, 0, 30.49), true, 2).second, 30.0);
    // NaN input is carried into the first field instead of being replaced by a number.
    EXPECT_TRUE(std::isnan(radToAngleParts(std::nan(""), true, 2).degOrHour));
}

// The formatter and the settings share the store, so a second QAstroFormatSettings built on it
// reads what the first wrote.
class Formatter : public ::testing::Test {
protected:
    std::shared_ptr<astrotest::MemoryKVStore> store = std::make_shared<astrotest::MemoryKVStore>();
    std::shared_ptr<QAstroFormatSettings> settings = std::make_shared<QAstroFormatSettings>(store);
    QAstroFormat fmt {std::make_shared<astrotest::FakeLanguageManager>(), settings};
};

TEST_F(Formatter, ExamplesCharacterForCharacter)
{
    // Only the clock fields and the UTC offset are set; an offset of 3600 seconds appears as
    // GMT+0100 in time_000, while time_000tz shows no zone.
    std::tm t {};
    t.tm_hour = 14;
    t.tm_min = 5;
    t.tm_sec = 9;
    t.tm_gmtoff = 3600;

    // Each row calls the formatter when the array is built. For example, hour_00am(13.5) is 13 h
    // 30 min, which a 12-hour clock shows as 01:30PM. pscopePos_00(π/2) is a quarter turn of a
    // 12-hour dial, which is 03:00. Azimuth 45° gets the letters NE and altitude an explicit sign,
    // while axis_000 puts a space where the sign of a zero axis would go.
    struct Case {
        const char* op;
        std::string got;
        const char* want;
    } cases[] = {
        {"hour_00am 13.5 h", fmt.hour_00am(13.5), "01:30PM"},
        {"hour_00am 0.25 h", fmt.hour_00am(0.25), "12:15AM"},
        {"time_000", fmt.time_000(t), "14:05:09 GMT+0100"},
        {"time_000tz", fmt.time_000tz(t), "14:05:09"},
        {"pscopePos_00 pi/2", fmt.pscopePos_00(M_PI / 2), "03:00"},
        {"vmag 4.56", fmt.vmag(4.56f), "4.6"},
        {"rad_deg00 12.5 deg", fmt.rad_deg00(12.5 * kDeg), "12°30′"},
        {"ha_01 5.5 h", fmt.ha_01(5.5 * kHour), "5h30.0m"},
        {"ha_000 5.5 h", fmt.ha_000(5.5 * kHour), "5h30m00s"},
        {"haDec_000", fmt.haDec_000({5.5 * kHour, 20 * kDeg}), "5h30m00s +20°00′00″"},
        {"azAlt_0", fmt.azAlt_0({45 * kDeg, 30 * kDeg}), "NE 45° +30°"},
        {"azAlt_00", fmt.azAlt_00({45 * kDeg, -5.25 * kDeg}), "45°00′00″ -5°15′00″"},
        {"azAlt_000", fmt.azAlt_000({45 * kDeg, 30 * kDeg}), "NE 45°00′00″ +30°00′00″"},
        {"axis_000", fmt.axis_000({90 * kDeg, 0}), "+90°00′00″  0°00′00″"},
        {"longitude_00 122.42 W", fmt.longitude_00(122.42 * kDeg), "122°25′W"},
        {"latitude_00 -33.87", fmt.latitude_00(-33.87 * kDeg), "33°52′S"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want) << c.op;
}

TEST_F(Formatter, EdgeCases)
{
    // An hour angle a hair under 24 h rounds to 24h00m00s rather than wrapping, and a tiny
    // negative angle rounds to a sign-free zero with a space in the sign slot. Compass sectors are
    // 45° wide and centred on each letter, so 22.4° is still N and exactly 22.5° is already NE;
    // NaN gives an empty string. Positive longitude is west; hour_00am wraps past 24 h; vmag drops
    // the minus when the rounded value is zero.
    struct Case {
        const char* what;
        std::string got;
        const char* want;
    } cases[] = {
        {"ha_000 just below a full turn is not wrapped", fmt.ha_000(2 * M_PI - 1e-7), "24h00m00s"},
        {"azAlt_0 at 359.6 deg, on the horizon", fmt.azAlt_0({359.6 * kDeg, -0.2 * kDeg}), "N 360°  0°"},
        {"azAlt_0 just below the horizon", fmt.azAlt_0({10 * kDeg, -0.6 * kDeg}), "N 10° -1°"},
        {"rad_degs000 a hair below zero", fmt.rad_degs000(-1e-9), " 0°00′00″"},
        {"latitude a hair south of the equator has no letter", fmt.latitude_00(-1e-9), "0°00′"},
        {"azAlt_0 altitude 95 deg shown as it comes", fmt.azAlt_0({180 * kDeg, 95 * kDeg}), "S 180° +95°"},
        {"cardinal -22.5 deg", QAstroFormat::cardinalDirString(-M_PI / 8), "N"},
        {"cardinal 22.4 deg", QAstroFormat::cardinalDirString(22.4 * kDeg), "N"},
        {"cardinal 22.5 deg", QAstroFormat::cardinalDirString(M_PI / 8), "NE"},
        {"cardinal 200 deg", QAstroFormat::cardinalDirString(200 * kDeg), "S"},
        {"cardinal -90 deg", QAstroFormat::cardinalDirString(-M_PI / 2), "W"},
        {"cardinal 315 deg", QAstroFormat::cardinalDirString(315 * kDeg), "NW"},
        {"cardinal NaN", QAstroFormat::cardinalDirString(std::nan("")), ""},
        {"longitude 0 has no letter", fmt.longitude_00(0), "0°00′"},
        {"longitude 10 deg east", fmt.longitude_00(-10 * kDeg), "10°00′E"},
        {"latitude north", fmt.latitude_00(51.477 * kDeg), "51°29′N"},
        {"noon", fmt.hour_00am(12.0), "12:00PM"},
        {"midnight", fmt.hour_00am(0.0), "12:00AM"},
        {"last half minute before midnight rounds to midnight", fmt.hour_00am(23.9999), "12:00AM"},
        {"hours past a day wrap", fmt.hour_00am(25.0), "01:00AM"},
        {"negative dial angle counts back from 12", fmt.pscopePos_00(-M_PI / 6), "11:00"},
        {"dial zero", fmt.pscopePos_00(0), "12:00"},
        {"rad_deg00 has no sign", fmt.rad_deg00(-12.5 * kDeg), "12°30′"},
        {"vmag negative", fmt.vmag(-26.7f), "-26.7"},
        {"vmag just below zero shows zero", fmt.vmag(-0.04f), "0.0"},
        {"vmag that rounds to -0.1", fmt.vmag(-0.06f), "-0.1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
}

TEST_F(Formatter, MorePrecisionTakesEffectAtOnceAndPersists)
{
    // With default settings seconds are whole, so 59.996″ carries up to a full degree.
    EXPECT_EQ(fmt.rad_degs000(dms(0, 59, 59.996)), "+1°00′00″");
    // The flag is read on each call through the shared settings object, so no new formatter is
    // needed.
    settings->setMorePrecision(true);
    EXPECT_EQ(fmt.rad_degs000(dms(0, 59, 59.996)), "+1°00′00.00″");
    // rad_deg000 drops the sign, unlike rad_degs000.
    EXPECT_EQ(fmt.rad_deg000(-dms(3, 2, 1.234)), "3°02′01.23″");
    EXPECT_EQ(fmt.ha_000(5.5 * kHour), "5h30m00.00s");
    EXPECT_EQ(fmt.azAlt_00({45 * kDeg, -5.25 * kDeg}), "45°00′00.00″ -5°15′00.00″");
    // Minutes keep their own precision.
    EXPECT_EQ(fmt.ha_01(5.5 * kHour), "5h30.0m");

    // A fresh settings object over the same store sees the flag, so the setter wrote it to the
    // store.
    auto again = std::make_shared<QAstroFormatSettings>(store);
    EXPECT_TRUE(again->morePrecision());
    again->setMorePrecision(false);
    EXPECT_FALSE(QAstroFormatSettings(store).morePrecision());
    // With no store the flag defaults to off.
    EXPECT_FALSE(QAstroFormatSettings(nullptr).morePrecision());
    // Without a settings object the formatter uses whole seconds.
    EXPECT_EQ(QAstroFormat(nullptr, nullptr).ha_000(5.5 * kHour), "5h30m00s");
}

TEST_F(Formatter, DecimalPointIgnoresTheProcessLocale)
{
    // The name setlocale returns may be overwritten by the next call, so it is copied before
    // switching.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    // Two spellings of the German locale are tried; a failed setlocale changes nothing, so
    // skipping leaves the locale as it was.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.utf8"))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    settings->setMorePrecision(true);
    const std::string mag = fmt.vmag(4.56f);
    const std::string ha = fmt.ha_01(5.5 * kHour);
    const std::string sec = fmt.rad_degs000(dms(1, 2, 3.45));
    // Outputs are captured under the comma locale, and the original locale is back before any
    // check runs.
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(mag, "4.6");
    EXPECT_EQ(ha, "5h30.0m");
    EXPECT_EQ(sec, "+1°02′03.45″");
}

TEST(FormatterLanguage, CompassAndHemisphereLettersAreTranslated)
{
    // fmt gets no language manager, yet the expected letters follow lm.setLanguage, so the compass
    // and hemisphere letters come from state that setLanguage changes beyond the objects passed to
    // fmt.
    LanguageManager lm(nullptr, nullptr);
    QAstroFormat fmt(nullptr, nullptr);
    lm.setLanguage("fr");
    EXPECT_EQ(fmt.longitude_00(122.42 * kDeg), "122°25′O");
    EXPECT_EQ(fmt.azAlt_0({225 * kDeg, 30 * kDeg}), "SO 225° +30°");
    lm.setLanguage("ja");
    EXPECT_EQ(fmt.azAlt_000({45 * kDeg, 30 * kDeg}), "北東 45°00′00″ +30°00′00″");
    EXPECT_EQ(fmt.latitude_00(-33.87 * kDeg), "33°52′南");
    // Switching back to English restores the single letter E.
    lm.setLanguage("en");
    EXPECT_EQ(fmt.longitude_00(-10 * kDeg), "10°00′E");
}

}  // namespace
