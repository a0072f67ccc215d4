/*
 * Converts between Julian day numbers and calendar dates in the Julian or the Gregorian calendar.
 * A CAADate holds only a Julian day and a calendar flag, and every setter ends in Set(JD, flag).
 * Every calendar field is recomputed from the Julian day by Get, which the single-field accessors
 * reach through parts(). DateToJD is the forward conversion and Get the inverse, so
 * JulianToGregorian and GregorianToJulian convert forward in one calendar and read the result back
 * in the other.
 */
#include "astro/algorithms/CAADate.h"

#include <cmath>

namespace Telk {

namespace {
// Month lengths indexed by Month - 1; DaysInMonth picks the table from the caller's leap flag.
const std::int32_t kDaysCommon[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
const std::int32_t kDaysLeap[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// Indexed by Leap() as 0 or 1 in FractionalYear.
const double kYearLength[2] = {365.0, 366.0};
}  // namespace

CAADate::CAADate(std::int64_t Year, std::int64_t Month, double Day, bool bGregorianCalendar)
{
    Set(Year, Month, Day, 0, 0, 0, bGregorianCalendar);
}

CAADate::CAADate(std::int64_t Year, std::int64_t Month, double Day, double Hour, double Minute, double Second,
                 bool bGregorianCalendar)
{
    Set(Year, Month, Day, Hour, Minute, Second, bGregorianCalendar);
}

CAADate::CAADate(double JD, bool bGregorianCalendar) { Set(JD, bGregorianCalendar); }

std::int64_t CAADate::INT(double value)
{
    if (value >= 0)
        return static_cast<std::int64_t>(value);
    return static_cast<std::int64_t>(value - 1);
}

double CAADate::DateToJD(std::int64_t Year, std::int64_t Month, double Day, bool bGregorianCalendar)
{
    std::int64_t Y = Year;
    std::int64_t M = Month;
    // January and February are counted as months 13 and 14 of the previous year, so the leap day
    // falls at the end of the counted year and the month term INT(30.6001 * (M + 1)) stays
    // regular.
    if (M < 3) {
        Y = Y - 1;
        M = M + 12;
    }
    std::int64_t B = 0;
    // B is the Gregorian correction from the century number: for Y = 1999, A = 19 and B = 2 - 19 +
    // 4 = -13. In the Julian calendar B stays 0.
    if (bGregorianCalendar) {
        const std::int64_t A = INT(Y / 100.0);
        B = 2 - A + INT(A / 4.0);
    }
    // Example for 2000 January 1.5 Gregorian: Y = 1999, M = 13, INT(365.25 * 6715) = 2452653 and
    // INT(30.6001 * 14) = 428, so JD = 2452653 + 428 + 1.5 - 13 - 1524.5 = 2451545.0.
    return static_cast<double>(INT(365.25 * static_cast<double>(Y + 4716)))
        + static_cast<double>(INT(30.6001 * static_cast<double>(M + 1))) + Day + static_cast<double>(B) - 1524.5;
}

bool CAADate::IsLeap(std::int64_t Year, bool bGregorianCalendar)
{
    if (bGregorianCalendar) {
        // Century years are leap only when divisible by 400, so 1900 is common and 2000 is leap;
        // the Julian branch makes every fourth year leap.
        if (Year % 100 == 0)
            return Year % 400 == 0;
        return Year % 4 == 0;
    }
    return Year % 4 == 0;
}

std::int32_t CAADate::DaysInMonth(std::int64_t Month, bool bLeap)
{
    if (Month < 1 || Month > 12)
        return 0;
    return bLeap ? kDaysLeap[Month - 1] : kDaysCommon[Month - 1];
}

double CAADate::DayOfYear(double JD, std::int64_t Year, bool bGregorianCalendar)
{
    return JD - DateToJD(Year, 1, 1, bGregorianCalendar) + 1;
}

void CAADate::DayOfYearToDayAndMonth(std::int64_t DayOfYear, bool bLeap, std::int64_t& DayOfMonth,
                                     std::int64_t& Month)
{
    // K is the correction after February: 1 in a leap year, 2 in a common year. Day 60 of a common
    // year gives Month = INT(9 * 62 / 275 + 0.98) = 3 and DayOfMonth = 60 - 91 + 2 + 30 = 1, which
    // is March 1. In a leap year it gives Month = 2 and DayOfMonth = 60 - 61 + 0 + 30 = 29.
    const std::int64_t K = bLeap ? 1 : 2;
    if (DayOfYear < 32)
        Month = 1;
    else
        Month = INT(9.0 * static_cast<double>(K + DayOfYear) / 275.0 + 0.98);
    DayOfMonth = DayOfYear - INT(275.0 * static_cast<double>(Month) / 9.0)
        + K * INT(static_cast<double>(Month + 9) / 12.0) + 30;
}

CAACalendarDate CAADate::JulianToGregorian(std::int64_t Year, std::int64_t Month, std::int64_t Day)
{
    // Read back in the Gregorian calendar only from its first day on.
    const double JD = DateToJD(Year, Month, static_cast<double>(Day), false);
    // Only the calendar date is returned; the hour, minute and second that are read back are
    // discarded.
    const CAADate converted(JD, true);
    CAACalendarDate result;
    std::int64_t hour = 0;
    std::int64_t minute = 0;
    double second = 0;
    converted.Get(result.Year, result.Month, result.Day, hour, minute, second);
    return result;
}

CAACalendarDate CAADate::GregorianToJulian(std::int64_t Year, std::int64_t Month, std::int64_t Day)
{
    const double JD = DateToJD(Year, Month, static_cast<double>(Day), true);
    const CAADate converted(JD, false);
    CAACalendarDate result;
    std::int64_t hour = 0;
    std::int64_t minute = 0;
    double second = 0;
    converted.Get(result.Year, result.Month, result.Day, hour, minute, second);
    return result;
}

void CAADate::Set(std::int64_t Year, std::int64_t Month, double Day, double Hour, double Minute, double Second,
                  bool bGregorianCalendar)
{
    // The time of day folds into a fractional day, so 18:00:00 adds 0.75.
    const double dblDay = Day + Hour / 24 + Minute / 1440 + Second / 86400;
    Set(DateToJD(Year, Month, dblDay, bGregorianCalendar), bGregorianCalendar);
}

void CAADate::Set(double JD, bool bGregorianCalendar)
{
    m_dblJulian = JD;
    SetInGregorianCalendar(bGregorianCalendar);
}

bool CAADate::SetInGregorianCalendar(bool bGregorianCalendar)
{
    m_bGregorianCalendar = bGregorianCalendar && afterPapalReform(m_dblJulian);
    return m_bGregorianCalendar;
}

void CAADate::Get(std::int64_t& Year, std::int64_t& Month, std::int64_t& Day, std::int64_t& Hour,
                  std::int64_t& Minute, double& Second) const
{
    double Zd = 0;
    // Julian days begin at noon, so adding 0.5 moves the day boundary to midnight. Z is the whole
    // day number and F is the fraction of a day since midnight.
    const double F = std::modf(m_dblJulian + 0.5, &Zd);
    const std::int64_t Z = static_cast<std::int64_t>(Zd);
    std::int64_t A = Z;
    if (m_bGregorianCalendar) {
        // For Gregorian dates the skipped leap days are added back into Z. For JD 2451545.0 this
        // gives Z = 2451545, alpha = 15 and A = 2451545 + 1 + 15 - 3 = 2451558.
        const std::int64_t alpha = INT((static_cast<double>(Z) - 1867216.25) / 36524.25);
        A = Z + 1 + alpha - INT(static_cast<double>(INT(static_cast<double>(alpha))) / 4.0);
    }
    const std::int64_t B = A + 1524;
    const std::int64_t C = INT((static_cast<double>(B) - 122.1) / 365.25);
    const std::int64_t D = INT(365.25 * static_cast<double>(C));
    // Continuing the example: B = 2453082, C = 6715, D = 2452653 and E = 14.
    const std::int64_t E = INT(static_cast<double>(B - D) / 30.6001);

    const double dblDay = static_cast<double>(B - D - INT(30.6001 * static_cast<double>(E))) + F;
    Day = static_cast<std::int64_t>(dblDay);
    // E values of 14 and 15 are January and February, which belong to year C - 4715. The example
    // gives day 1.5, month 1 and year 2000.
    Month = E < 14 ? E - 1 : E - 13;
    Year = Month > 2 ? C - 4716 : C - 4715;

    double intPart = 0;
    const double f = std::modf(dblDay, &intPart);
    // Day 1.5 leaves f = 0.5, which gives hour 12, minute 0 and second 0.
    Hour = INT(f * 24);
    Minute = INT((f - static_cast<double>(Hour) / 24.0) * 1440.0);
    Second = (f - static_cast<double>(Hour) / 24.0 - static_cast<double>(Minute) / 1440.0) * 86400.0;
}

CAADate::Parts CAADate::parts() const
{
    Parts p{};
    Get(p.year, p.month, p.day, p.hour, p.minute, p.second);
    return p;
}

// Each single-field accessor runs the full Get conversion, so code that needs several fields
// should call Get once.
std::int64_t CAADate::Day() const { return parts().day; }
std::int64_t CAADate::Month() const { return parts().month; }
std::int64_t CAADate::Year() const { return parts().year; }
std::int64_t CAADate::Hour() const { return parts().hour; }
std::int64_t CAADate::Minute() const { return parts().minute; }
double CAADate::Second() const { return parts().second; }

std::int64_t CAADate::DayOfWeek() const
{
    // Rounded down, not toward zero: toward zero would give the same day
    // number to Julian days -2.0 and -1.0.
    const std::int64_t n = static_cast<std::int64_t>(std::floor(m_dblJulian + 1.5));
    // JD 2451545.0 gives n = 2451546, and 2451546 % 7 = 6, which is Saturday.
    if (n >= 0)
        return n % 7;
    // C++ % keeps the sign of the dividend, so a negative n is reduced by hand: n = -1 gives 6 and
    // n = -7 gives 0.
    const std::int64_t r = (-n) % 7;
    return r == 0 ? 0 : 7 - r;
}

std::int64_t CAADate::DaysInMonth() const { return DaysInMonth(Month(), Leap()); }

std::int64_t CAADate::DaysInYear() const { return Leap() ? 366 : 365; }

bool CAADate::Leap() const { return IsLeap(Year(), m_bGregorianCalendar); }

double CAADate::DayOfYear() const
{
    const std::int64_t year = Year();
    // The calendar for January 1 is chosen from the year (from 1583 on it is Gregorian), not from
    // the stored flag.
    return DayOfYear(m_dblJulian, year, year >= 1583);
}

double CAADate::FractionalYear() const
{
    const std::int64_t year = Year();
    // The length of the year follows Leap(), which uses the stored calendar flag.
    const double daysInYear = kYearLength[Leap() ? 1 : 0];
    return static_cast<double>(year) + (m_dblJulian - DateToJD(year, 1, 1, year >= 1583)) / daysInYear;
}

}  // namespace Telk
