/*
 * Checks CAADate's calendar arithmetic against fixed dates and round trips. It covers calendar
 * dates to Julian days in both calendars and reading a date and time back. It also covers Julian
 * to Gregorian conversions and the day-of-week, leap-year, day-of-year and integer-part helpers.
 * Throughout, a Gregorian request takes effect only from JD 2299160.5 on, and earlier days are
 * read in the Julian calendar.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "astro/algorithms/CAADate.h"

using namespace Telk;

TEST(CAADateTest, CalendarDatesGiveTheirJulianDays)
{
    struct Case {
        std::int64_t year, month;
        double day;
        bool gregorian;
        double jd;
    };
    // Each row goes through both the constructor and the static DateToJD. The two 1582 rows are
    // consecutive days across the reform: Julian October 4 is 2299159.5 and Gregorian October 15
    // is 2299160.5.
    const Case cases[] = {
        {2000, 1, 1.5, true, 2451545.0},     {1957, 10, 4.81, true, 2436116.31}, {333, 1, 27.5, false, 1842713.0},
        {1582, 10, 15.0, true, 2299160.5},   {1582, 10, 4.0, false, 2299159.5}, {-1000, 7, 12.5, false, 1356001.0},
        {1600, 1, 1.0, true, 2305447.5},     {-4712, 1, 1.5, false, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(CAADate(c.year, c.month, c.day, c.gregorian).Julian(), c.jd, 1e-9)
            << c.year << "-" << c.month << "-" << c.day;
        EXPECT_NEAR(CAADate::DateToJD(c.year, c.month, c.day, c.gregorian), c.jd, 1e-9);
    }
}

TEST(CAADateTest, GetReadsTheDateAndTimeBack)
{
    std::int64_t y, m, d, h, mi;
    double s;
    // JD 2451545.0 is noon, because Julian days start at noon, so the hour reads back as 12.
    CAADate(2451545.0, true).Get(y, m, d, h, mi, s);
    EXPECT_EQ(y, 2000);
    EXPECT_EQ(m, 1);
    EXPECT_EQ(d, 1);
    EXPECT_EQ(h, 12);
    EXPECT_EQ(mi, 0);
    EXPECT_NEAR(s, 0, 1e-4);

    const CAADate date(1957, 10, 4, 19, 26, 24, true);
    EXPECT_EQ(date.Year(), 1957);
    EXPECT_EQ(date.Month(), 10);
    EXPECT_EQ(date.Day(), 4);
    EXPECT_EQ(date.Hour(), 19);
    EXPECT_EQ(date.Minute(), 26);
    // Seconds are compared with a tolerance because they are recovered from a fractional day.
    EXPECT_NEAR(date.Second(), 24, 1e-3);
}

TEST(CAADateTest, CalendarConversionsRoundTrip)
{
    // Every Julian day from -4712 to about 3500, at odd times of day, comes
    // back from its calendar date and time; read in the Gregorian calendar
    // from 1582 October 15 on and in the Julian calendar before.
    for (double jd = 0.5; jd < 3000000; jd += 997.123) {
        // Each step of 997.123 days moves the time of day on by 0.123 day, so the fractional part
        // keeps changing across the range.
        const CAADate date(jd, true);
        std::int64_t y, m, d, h, mi;
        double s;
        date.Get(y, m, d, h, mi, s);
        ASSERT_GE(m, 1);
        ASSERT_LE(m, 12);
        ASSERT_GE(d, 1);
        ASSERT_LE(d, 31);
        // Rebuilds the date in the calendar it was read in, so year, month and day mean the same
        // thing on the way back.
        const CAADate back(y, m, static_cast<double>(d), static_cast<double>(h), static_cast<double>(mi), s,
                           date.InGregorianCalendar());
        ASSERT_NEAR(back.Julian(), jd, 1e-6) << y << "-" << m << "-" << d;
        EXPECT_EQ(date.InGregorianCalendar(), jd >= 2299160.5);
    }

    // Julian <-> Gregorian calendar dates.
    struct Case {
        std::int64_t jy, jm, jd, gy, gm, gd;
    };
    const Case cases[] = {
        {1582, 10, 5, 1582, 10, 15}, {1999, 12, 19, 2000, 1, 1}, {1900, 2, 17, 1900, 3, 1}, {2000, 2, 16, 2000, 2, 29},
    };
    for (const Case& c : cases) {
        // Each pair is checked in both directions. For example, Julian 1999-12-19 is Gregorian
        // 2000-01-01, 13 days apart.
        const CAACalendarDate g = CAADate::JulianToGregorian(c.jy, c.jm, c.jd);
        EXPECT_EQ(g.Year, c.gy);
        EXPECT_EQ(g.Month, c.gm);
        EXPECT_EQ(g.Day, c.gd);
        const CAACalendarDate j = CAADate::GregorianToJulian(c.gy, c.gm, c.gd);
        EXPECT_EQ(j.Year, c.jy);
        EXPECT_EQ(j.Month, c.jm);
        EXPECT_EQ(j.Day, c.jd);
    }
    // Before the reform a Julian date comes back unchanged.
    const CAACalendarDate early = CAADate::JulianToGregorian(1000, 3, 1);
    EXPECT_EQ(early.Year, 1000);
    EXPECT_EQ(early.Month, 3);
    EXPECT_EQ(early.Day, 1);
}

TEST(CAADateTest, GregorianDateBeforeTheReformIsReadInTheJulianCalendar)
{
    // Gregorian is requested, yet the day falls before the reform, so it is read in the Julian
    // calendar. Julian() still equals DateToJD with the same flag.
    const CAADate date(1000, 1, 1.0, true);
    EXPECT_FALSE(date.InGregorianCalendar());
    EXPECT_NEAR(date.Julian(), CAADate::DateToJD(1000, 1, 1.0, true), 1e-9);
    // Gregorian 1000-01-01 is Julian 0999-12-27.
    EXPECT_EQ(date.Year(), 999);
    EXPECT_EQ(date.Month(), 12);
    EXPECT_EQ(date.Day(), 27);

    CAADate later(2451545.0, false);
    EXPECT_FALSE(later.InGregorianCalendar());
    // SetInGregorianCalendar reports the resulting state: true after the reform. The next object
    // shows that a pre-reform day stays Julian even when Gregorian is asked for.
    EXPECT_TRUE(later.SetInGregorianCalendar(true));
    CAADate earlier(2299159.5, true);
    EXPECT_FALSE(earlier.InGregorianCalendar());
}

TEST(CAADateTest, CalendarQuestions)
{
    // Sunday is 0, so 2000 January 1, a Saturday, gives 6. Days before JD 0 keep counting
    // backwards through 0, 6, 5 rather than going negative.
    EXPECT_EQ(CAADate(2451545.0, true).DayOfWeek(), 6);
    EXPECT_EQ(CAADate(2434923.5, true).DayOfWeek(), 3);  // 1954 June 30, a Wednesday
    EXPECT_EQ(CAADate(0.0, false).DayOfWeek(), 1);  // JD 0 is a Monday
    EXPECT_EQ(CAADate(-1.0, false).DayOfWeek(), 0);
    EXPECT_EQ(CAADate(-2.0, false).DayOfWeek(), 6);
    EXPECT_EQ(CAADate(-3.0, false).DayOfWeek(), 5);

    // 1900 is leap in the Julian calendar but not in the Gregorian, where a century year must also
    // divide by 400.
    EXPECT_FALSE(CAADate::IsLeap(1900, true));
    EXPECT_TRUE(CAADate::IsLeap(1900, false));
    EXPECT_TRUE(CAADate::IsLeap(2000, true));
    EXPECT_FALSE(CAADate::IsLeap(2001, true));
    EXPECT_TRUE(CAADate::IsLeap(-4, false));

    std::int64_t day = 0, month = 0;
    // Day 59 of a common year is February 28. Day 60 of a leap year is February 29.
    CAADate::DayOfYearToDayAndMonth(59, false, day, month);
    EXPECT_EQ(month, 2);
    EXPECT_EQ(day, 28);
    CAADate::DayOfYearToDayAndMonth(60, true, day, month);
    EXPECT_EQ(month, 2);
    EXPECT_EQ(day, 29);
    CAADate::DayOfYearToDayAndMonth(365, false, day, month);
    EXPECT_EQ(month, 12);
    EXPECT_EQ(day, 31);
    CAADate::DayOfYearToDayAndMonth(113, false, day, month);  // April 23 in a common year
    EXPECT_EQ(month, 4);
    EXPECT_EQ(day, 23);

    EXPECT_EQ(CAADate::DaysInMonth(2, true), 29);
    EXPECT_EQ(CAADate::DaysInMonth(2, false), 28);
    EXPECT_EQ(CAADate::DaysInMonth(12, false), 31);
    // Month numbers outside 1 to 12 give 0.
    EXPECT_EQ(CAADate::DaysInMonth(0, false), 0);
    EXPECT_EQ(CAADate::DaysInMonth(13, true), 0);

    const CAADate leapDay(2000, 3, 1.0, true);
    // 31 days of January plus 29 of February, plus 1, gives day 61.
    EXPECT_DOUBLE_EQ(leapDay.DayOfYear(), 61.0);
    EXPECT_EQ(leapDay.DaysInYear(), 366);
    EXPECT_EQ(leapDay.DaysInMonth(), 31);
    EXPECT_TRUE(leapDay.Leap());
    EXPECT_DOUBLE_EQ(CAADate(2001, 1, 1.0, true).FractionalYear(), 2001.0);
    // July 2.5 is day 183.5 of a 365-day year, half a year past January 1.0.
    EXPECT_NEAR(CAADate(2001, 7, 2.5, true).FractionalYear(), 2001.5, 1e-9);
}

TEST(CAADateTest, IntegerPartIsTheLibrarysOwn)
{
    // INT rounds down, but an exact negative whole number also goes one lower: -2.0 gives -3,
    // while 0.0 stays 0.
    EXPECT_EQ(CAADate::INT(2.7), 2);
    EXPECT_EQ(CAADate::INT(-2.3), -3);
    EXPECT_EQ(CAADate::INT(-2.0), -3);
    EXPECT_EQ(CAADate::INT(0.0), 0);
}
