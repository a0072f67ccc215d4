#pragma once

#include <cstdint>

#include "astro/algorithms/CAACalendarDate.h"

namespace Telk {

// A Julian day read in the Julian or the Gregorian calendar. Years are
// astronomical (year 0 exists). The Gregorian flag is only ever set for
// Julian days from 1582 October 15.0 (JD 2299160.5) on: every setter stores
// (requested flag) AND (JD >= 2299160.5).
class CAADate {
public:
    CAADate() = default;
    CAADate(std::int64_t Year, std::int64_t Month, double Day, bool bGregorianCalendar);
    CAADate(std::int64_t Year, std::int64_t Month, double Day, double Hour, double Minute, double Second,
            bool bGregorianCalendar);
    CAADate(double JD, bool bGregorianCalendar);

    // The library's integer part: truncation for value >= 0, otherwise
    // (value - 1) truncated, so INT(-2.3) = -3 and INT(-2.0) = -3 too.
    static std::int64_t INT(double value);
    static double DateToJD(std::int64_t Year, std::int64_t Month, double Day, bool bGregorianCalendar);
    static bool IsLeap(std::int64_t Year, bool bGregorianCalendar);
    // Days of Month (1..12) in a leap or common year; 0 for a month outside 1..12.
    static std::int32_t DaysInMonth(std::int64_t Month, bool bLeap);
    static double DayOfYear(double JD, std::int64_t Year, bool bGregorianCalendar);
    static void DayOfYearToDayAndMonth(std::int64_t DayOfYear, bool bLeap, std::int64_t& DayOfMonth,
                                       std::int64_t& Month);
    static CAACalendarDate JulianToGregorian(std::int64_t Year, std::int64_t Month, std::int64_t Day);
    static CAACalendarDate GregorianToJulian(std::int64_t Year, std::int64_t Month, std::int64_t Day);

    void Set(std::int64_t Year, std::int64_t Month, double Day, double Hour, double Minute, double Second,
             bool bGregorianCalendar);
    void Set(double JD, bool bGregorianCalendar);
    bool SetInGregorianCalendar(bool bGregorianCalendar);
    double Julian() const { return m_dblJulian; }
    bool InGregorianCalendar() const { return m_bGregorianCalendar; }

    void Get(std::int64_t& Year, std::int64_t& Month, std::int64_t& Day, std::int64_t& Hour, std::int64_t& Minute,
             double& Second) const;
    std::int64_t Day() const;
    std::int64_t Month() const;
    std::int64_t Year() const;
    std::int64_t Hour() const;
    std::int64_t Minute() const;
    double Second() const;
    // 0 for Sunday through 6 for Saturday.
    std::int64_t DayOfWeek() const;
    std::int64_t DaysInMonth() const;
    std::int64_t DaysInYear() const;
    bool Leap() const;
    double DayOfYear() const;
    double FractionalYear() const;

private:
    struct Parts {
        std::int64_t year, month, day, hour, minute;
        double second;
    };
    Parts parts() const;
    static bool afterPapalReform(double JD) { return JD >= 2299160.5; }

    double m_dblJulian = 0;
    bool m_bGregorianCalendar = false;
};

}  // namespace Telk
