/*
 * Evaluates VSOP87 coefficient tables. Calculate sums the value as a power series in tau, Julian
 * millennia from J2000.0. Calculate_Dash differentiates that same sum analytically. Every planet
 * wrapper and the abridged PlanetSeries path run their tables through these two functions.
 */
#include "astro/algorithms/CAAVSOP87.h"

#include <cmath>

#include "astro/algorithms/CAACoordinateTransformation.h"

namespace Telk {

namespace {
double millennia(double JD) { return (JD - 2451545.0) / 365250; }
}  // namespace

double CAAVSOP87::Calculate(double JD, const VSOP87Coefficient2* pTable, std::size_t nTableSize, bool bAngle)
{
    if (nTableSize == 0)
        return 0;
    const double tau = millennia(JD);
    double result = 0;
    double tauN = 1;
    // At JD 2451545.0 tau is 0, so tauN becomes 0 after the first pass and only series 0
    // contributes.
    for (std::size_t n = 0; n < nTableSize; ++n) {
        double sum = 0;
        const VSOP87Coefficient* terms = pTable[n].pCoefficients;
        for (std::uint64_t k = 0; k < pTable[n].nCoefficientsSize; ++k)
            sum += terms[k].A * std::cos(terms[k].B + terms[k].C * tau);
        result += sum * tauN;
        tauN *= tau;
    }
    if (bAngle)
        result = CAACoordinateTransformation::MapTo0To2PIRange(result);
    return result;
}

double CAAVSOP87::Calculate_Dash(double JD, const VSOP87Coefficient2* pTable, std::size_t nTableSize)
{
    if (nTableSize == 0)
        return 0;
    const double tau = millennia(JD);
    double result = 0;
    double tauNMinus1 = 0;  // tau^(n-1); unused for n = 0
    double tauN = 1;
    for (std::size_t n = 0; n < nTableSize; ++n) {
        double cosSum = 0;
        double sinSum = 0;
        const VSOP87Coefficient* terms = pTable[n].pCoefficients;
        for (std::uint64_t k = 0; k < pTable[n].nCoefficientsSize; ++k) {
            const double arg = terms[k].B + terms[k].C * tau;
            cosSum += terms[k].A * std::cos(arg);
            sinSum += terms[k].A * terms[k].C * std::sin(arg);
        }
        // The derivative of tau^n S_n is n tau^(n-1) S_n + tau^n S_n', where S_n' = -sinSum; for n
        // = 0 only the second term exists. For n = 2 this gives 2 tau cosSum - tau^2 sinSum.
        if (n == 0)
            result -= sinSum;
        else
            result += static_cast<double>(n) * tauNMinus1 * cosSum - tauN * sinSum;
        tauNMinus1 = tauN;
        tauN *= tau;
    }
    // The sum is a rate per millennium; dividing by 365250 days makes it per day.
    return result / 365250;
}

}  // namespace Telk
