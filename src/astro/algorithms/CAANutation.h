#pragma once

namespace Telk {

// Nutation (the 63-term abridgement of the IAU 1980 theory) and the
// obliquity of the ecliptic. Nutations in arcseconds, obliquities in degrees,
// right ascension in hours.
class CAANutation {
public:
    static double NutationInLongitude(double JD);
    static double NutationInObliquity(double JD);
    static double NutationInRightAscension(double Alpha, double Delta, double Obliquity, double NutationInLongitude,
                                           double NutationInObliquity);
    static double NutationInDeclination(double Alpha, double Obliquity, double NutationInLongitude,
                                        double NutationInObliquity);
    static double MeanObliquityOfEcliptic(double JD);
    static double TrueObliquityOfEcliptic(double JD);
};

}  // namespace Telk
