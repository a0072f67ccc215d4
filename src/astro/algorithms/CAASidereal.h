#pragma once

namespace Telk {

// Greenwich sidereal time in hours, [0, 24).
class CAASidereal {
public:
    static double MeanGreenwichSiderealTime(double JD);
    static double ApparentGreenwichSiderealTime(double JD);
};

}  // namespace Telk
