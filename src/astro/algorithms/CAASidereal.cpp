#include "astro/algorithms/CAASidereal.h"

#include <cmath>

#include "astro/algorithms/CAACoordinateTransformation.h"
#include "astro/algorithms/CAADate.h"
#include "astro/algorithms/CAANutation.h"
#include "astro/algorithms/LastResult.h"

namespace Telk {

namespace {
using CT = CAACoordinateTransformation;
}  // namespace

double CAASidereal::MeanGreenwichSiderealTime(double JD)
{
    // The polynomial is evaluated at the preceding 0h; the time of day enters
    // through the sidereal rate.
    CAADate date(JD, JD >= 2299160.5);
    std::int64_t Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0;
    double Second = 0;
    date.Get(Year, Month, Day, Hour, Minute, Second);
    date.Set(Year, Month, static_cast<double>(Day), 0, 0, 0, date.InGregorianCalendar());
    const double T = (date.Julian() - 2451545.0) / 36525;
    const double T2 = T * T;
    const double T3 = T2 * T;

    double value = 100.46061837 + 36000.770053608 * T + 0.000387933 * T2 - T3 / 38710000;
    value += 1.00273790935 * (static_cast<double>(Hour) * 15 + static_cast<double>(Minute) * 0.25 + Second / 240);
    return CT::MapTo0To24Range(value / 15);
}

double CAASidereal::ApparentGreenwichSiderealTime(double JD)
{
    // Asked once per object when a list of comets is placed for one moment.
    thread_local LastResult<double, 1> last;
    return last.get({JD}, [JD] {
        const double MeanObliquity = CAANutation::MeanObliquityOfEcliptic(JD);
        const double TrueObliquity = MeanObliquity + CAANutation::NutationInObliquity(JD) / 3600;
        const double NutationInLongitude = CAANutation::NutationInLongitude(JD);
        const double value = MeanGreenwichSiderealTime(JD)
            + NutationInLongitude * std::cos(CT::DegreesToRadians(TrueObliquity)) / 54000;
        return CT::MapTo0To24Range(value);
    });
}

}  // namespace Telk
