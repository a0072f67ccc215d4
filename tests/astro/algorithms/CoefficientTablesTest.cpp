/*
 * Checks the coefficient tables used by the planetary position series and then the CAAVSOP87
 * evaluator that sums them. For each table it compares the number of terms in every time-power
 * series and a few individual coefficients. It also checks the sizes and chosen rows of the
 * nutation and aberration tables. The evaluator tests cover an empty table, the value at J2000,
 * analytic rates against central differences, and the range in which latitudes come back. The
 * counts helper reduces a table to one number per series, so a whole table compares in one
 * expectation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "astro/algorithms/AACoefficientTables.h"
#include "astro/algorithms/CAAVSOP87.h"
#include "astro/algorithms/CAAVSOP87A_Earth.h"
#include "astro/algorithms/CAAVSOP87B_Earth.h"
#include "astro/algorithms/CAAVSOP87D_Earth.h"
#include "astro/algorithms/CAAVSOP87D_Jupiter.h"
#include "astro/algorithms/CAAVSOP87D_Mars.h"
#include "astro/algorithms/CAAVSOP87D_Mercury.h"
#include "astro/algorithms/CAAVSOP87D_Neptune.h"
#include "astro/algorithms/CAAVSOP87D_Saturn.h"
#include "astro/algorithms/CAAVSOP87D_Uranus.h"
#include "astro/algorithms/CAAVSOP87D_Venus.h"

using namespace Telk;
using namespace Telk::AATables;

namespace {

// Collects nCoefficientsSize for each of the size series. The vector's length therefore also
// checks how many series the table has.
std::vector<std::uint64_t> counts(const VSOP87Coefficient2* table, std::size_t size)
{
    std::vector<std::uint64_t> n;
    for (std::size_t i = 0; i < size; ++i)
        n.push_back(table[i].nCoefficientsSize);
    return n;
}

using Counts = std::vector<std::uint64_t>;

}  // namespace

TEST(CoefficientTablesTest, CompleteVsop87SeriesHaveThePublishedTermCounts)
{
    struct Case {
        const char* name;
        const VSOP87Coefficient2* table;
        std::size_t size;
        Counts expected;
    };
    // Each list holds the term counts of series 0, 1, 2 and so on for one coordinate, so a missing
    // series shows up as a shorter list. D Earth B, D Uranus B and R, and D Neptune R have five
    // series rather than six.
    const Case cases[] = {
        {"A Earth X", VSOP87A_Earth_X, VSOP87A_Earth_X_Size, {843, 491, 204, 18, 15, 6}},
        {"A Earth Y", VSOP87A_Earth_Y, VSOP87A_Earth_Y_Size, {854, 496, 202, 17, 15, 6}},
        {"A Earth Z", VSOP87A_Earth_Z, VSOP87A_Earth_Z_Size, {178, 120, 53, 12, 6, 2}},
        {"B Earth L", VSOP87B_Earth_L, VSOP87B_Earth_L_Size, {623, 379, 144, 23, 11, 4}},
        {"B Earth B", VSOP87B_Earth_B, VSOP87B_Earth_B_Size, {184, 134, 62, 14, 6, 2}},
        {"B Earth R", VSOP87B_Earth_R, VSOP87B_Earth_R_Size, {523, 290, 134, 20, 9, 2}},
        {"D Earth L", VSOP87D_Earth_L, VSOP87D_Earth_L_Size, {559, 341, 142, 22, 11, 5}},
        {"D Earth B", VSOP87D_Earth_B, VSOP87D_Earth_B_Size, {184, 99, 49, 11, 5}},
        {"D Earth R", VSOP87D_Earth_R, VSOP87D_Earth_R_Size, {526, 292, 139, 27, 10, 3}},
        {"D Mercury L", VSOP87D_Mercury_L, VSOP87D_Mercury_L_Size, {1380, 839, 395, 153, 28, 13}},
        {"D Mercury B", VSOP87D_Mercury_B, VSOP87D_Mercury_B_Size, {818, 494, 230, 53, 15, 10}},
        {"D Mercury R", VSOP87D_Mercury_R, VSOP87D_Mercury_R_Size, {1215, 711, 326, 119, 18, 10}},
        {"D Venus L", VSOP87D_Venus_L, VSOP87D_Venus_L_Size, {367, 215, 70, 9, 5, 5}},
        {"D Venus B", VSOP87D_Venus_B, VSOP87D_Venus_B_Size, {210, 133, 59, 15, 5, 4}},
        {"D Venus R", VSOP87D_Venus_R, VSOP87D_Venus_R_Size, {330, 180, 63, 7, 3, 2}},
        {"D Mars L", VSOP87D_Mars_L, VSOP87D_Mars_L_Size, {1217, 686, 310, 129, 36, 15}},
        {"D Mars B", VSOP87D_Mars_B, VSOP87D_Mars_B_Size, {441, 287, 130, 41, 11, 5}},
        {"D Mars R", VSOP87D_Mars_R, VSOP87D_Mars_R_Size, {1118, 596, 313, 111, 28, 9}},
        {"D Jupiter L", VSOP87D_Jupiter_L, VSOP87D_Jupiter_L_Size, {760, 369, 191, 109, 45, 10}},
        {"D Jupiter B", VSOP87D_Jupiter_B, VSOP87D_Jupiter_B_Size, {249, 141, 81, 42, 12, 5}},
        {"D Jupiter R", VSOP87D_Jupiter_R, VSOP87D_Jupiter_R_Size, {745, 381, 190, 98, 46, 9}},
        {"D Saturn L", VSOP87D_Saturn_L, VSOP87D_Saturn_L_Size, {1152, 642, 321, 148, 68, 27}},
        {"D Saturn B", VSOP87D_Saturn_B, VSOP87D_Saturn_B_Size, {500, 260, 111, 58, 26, 11}},
        {"D Saturn R", VSOP87D_Saturn_R, VSOP87D_Saturn_R_Size, {1205, 639, 342, 157, 64, 28}},
        {"D Uranus L", VSOP87D_Uranus_L, VSOP87D_Uranus_L_Size, {947, 426, 151, 46, 7, 1}},
        {"D Uranus B", VSOP87D_Uranus_B, VSOP87D_Uranus_B_Size, {283, 154, 60, 16, 2}},
        {"D Uranus R", VSOP87D_Uranus_R, VSOP87D_Uranus_R_Size, {1124, 514, 192, 55, 11}},
        {"D Neptune L", VSOP87D_Neptune_L, VSOP87D_Neptune_L_Size, {423, 183, 57, 15, 2, 1}},
        {"D Neptune B", VSOP87D_Neptune_B, VSOP87D_Neptune_B_Size, {172, 82, 25, 9, 1, 1}},
        {"D Neptune R", VSOP87D_Neptune_R, VSOP87D_Neptune_R_Size, {607, 250, 72, 22, 7}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(counts(c.table, c.size), c.expected) << c.name;

    // Telling rows.
    EXPECT_DOUBLE_EQ(VSOP87D_Earth_L[0].pCoefficients[0].A, 1.75347045673);
    EXPECT_DOUBLE_EQ(VSOP87D_Earth_L[0].pCoefficients[1].A, 0.03341656456);
    EXPECT_DOUBLE_EQ(VSOP87D_Earth_L[0].pCoefficients[1].B, 4.66925680417);
    EXPECT_DOUBLE_EQ(VSOP87D_Earth_L[0].pCoefficients[1].C, 6283.0758499914);
    EXPECT_DOUBLE_EQ(VSOP87A_Earth_X[0].pCoefficients[0].A, 0.99982928844);
    EXPECT_DOUBLE_EQ(VSOP87A_Earth_X[0].pCoefficients[0].B, 1.75348568475);
}

TEST(CoefficientTablesTest, AbridgedNutationAndVelocityTablesHaveThePublishedSizes)
{
    struct Case {
        const char* name;
        const VSOP87Coefficient2* table;
        std::size_t size;
        Counts expected;
    };
    const Case cases[] = {
        {"Earth L", Earth_L, Earth_L_Size, {64, 34, 20, 7, 3, 1}},
        {"Earth B", Earth_B, Earth_B_Size, {5, 2}},
        {"Earth R", Earth_R, Earth_R_Size, {40, 10, 6, 2, 1}},
        {"Earth J2000 L", EarthJ2000_L, EarthJ2000_L_Size, {64, 34, 20, 7, 2}},
        {"Earth J2000 B", EarthJ2000_B, EarthJ2000_B_Size, {5, 7, 4, 3, 2}},
        {"Mercury L", Mercury_L, Mercury_L_Size, {38, 16, 10, 8, 6, 1}},
        {"Neptune R", Neptune_R, Neptune_R_Size, {32, 15, 5, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(counts(c.table, c.size), c.expected) << c.name;

    // The abridged tables hold scaled integers. The leading Earth longitude term appears as
    // 175347046, which is 1.75347046 times 10^8, against 1.75347045673 in the full D series.
    EXPECT_DOUBLE_EQ(Earth_L[0].pCoefficients[0].A, 175347046);
    EXPECT_DOUBLE_EQ(Earth_L[0].pCoefficients[63].A, 25);
    EXPECT_DOUBLE_EQ(Earth_L[0].pCoefficients[63].C, 4690.48);
    // The two abridged Earth longitude tables differ in their first rate term, so mixing them up
    // fails here.
    EXPECT_DOUBLE_EQ(Earth_L[1].pCoefficients[0].A, 628331966747);
    EXPECT_DOUBLE_EQ(EarthJ2000_L[1].pCoefficients[0].A, 628307584999);
    EXPECT_DOUBLE_EQ(Earth_R[0].pCoefficients[0].A, 100013989);
    EXPECT_DOUBLE_EQ(Earth_R[0].pCoefficients[39].A, 26);

    // ASSERT rather than EXPECT, because the checks below read entry 62 and loop over the whole
    // table. A wrong size must stop the test before those reads.
    ASSERT_EQ(NutationSize, 63u);
    EXPECT_EQ(Nutation[0].omega, 1);
    EXPECT_EQ(Nutation[0].sincoeff1, -171996);
    EXPECT_DOUBLE_EQ(Nutation[0].sincoeff2, -174.2);
    EXPECT_EQ(Nutation[0].coscoeff1, 92025);
    EXPECT_DOUBLE_EQ(Nutation[0].coscoeff2, 8.9);
    EXPECT_EQ(Nutation[62].D, 2);
    EXPECT_EQ(Nutation[62].M, -1);
    EXPECT_EQ(Nutation[62].sincoeff1, -3);
    EXPECT_EQ(Nutation[62].coscoeff1, 0);
    // Starts far above any coefficient. Zero sine terms are skipped so that a row with only a
    // cosine part, or none, cannot pull the minimum down to 0.
    int smallest = 1000000;
    for (std::size_t i = 0; i < NutationSize; ++i)
        if (Nutation[i].sincoeff1 != 0)
            smallest = std::min(smallest, std::abs(Nutation[i].sincoeff1));
    EXPECT_EQ(smallest, 3);

    // ASSERT for the same reason: the row checks read entries of this table.
    ASSERT_EQ(AberrationSize, 36u);
    EXPECT_EQ(Aberration[0].L3, 1);
    EXPECT_EQ(Aberration[0].xsin, -1719914);
    EXPECT_EQ(Aberration[0].xsint, -2);
    EXPECT_EQ(Aberration[0].ycos, 1578089);
    EXPECT_EQ(Aberration[0].zcost, -358);
}

TEST(CAAVSOP87Test, EmptyTableAndTheStartingEpoch)
{
    // A null table with zero series gives 0 from both the value function and the rate function.
    EXPECT_EQ(CAAVSOP87::Calculate(2451545.0, nullptr, 0, true), 0);
    EXPECT_EQ(CAAVSOP87::Calculate_Dash(2460000.0, nullptr, 0), 0);

    // At tau = 0 only the first series contributes to the value.
    const double R = CAAVSOP87D_Earth::R(2451545.0);
    EXPECT_NEAR(R, 0.98333, 5e-6);
    // Summing only series 0 (size 1) reproduces R, because at J2000 the time argument is 0 and
    // every higher series is multiplied by a power of it.
    EXPECT_NEAR(CAAVSOP87::Calculate(2451545.0, VSOP87D_Earth_R, 1, false), R, 1e-15);
    const double L = CAAVSOP87D_Earth::L(2451545.0);
    // Longitudes come back reduced to the range [0, 2π).
    EXPECT_GE(L, 0);
    EXPECT_LT(L, 2 * M_PI);
}

TEST(CAAVSOP87Test, DerivativesMatchTheValues)
{
    // A central difference over 0.01 day against the analytic derivative,
    // for every coordinate kind and at a date far from J2000.
    const double h = 0.01;
    struct Case {
        const char* name;
        double (*value)(double);
        double (*rate)(double);
    };
    const Case cases[] = {
        {"A Earth X", CAAVSOP87A_Earth::X, CAAVSOP87A_Earth::X_DASH},
        {"A Earth Z", CAAVSOP87A_Earth::Z, CAAVSOP87A_Earth::Z_DASH},
        {"D Earth R", CAAVSOP87D_Earth::R, CAAVSOP87D_Earth::R_DASH},
        {"D Mars L", CAAVSOP87D_Mars::L, CAAVSOP87D_Mars::L_DASH},
        {"D Mercury R", CAAVSOP87D_Mercury::R, CAAVSOP87D_Mercury::R_DASH},
        {"D Saturn B", CAAVSOP87D_Saturn::B, CAAVSOP87D_Saturn::B_DASH},
    };
    // The dates are J2000, 1600 January 1, and 36525 days (100 Julian years) after J2000.
    for (double JD : {2451545.0, 2305447.5, 2488070.0}) {
        for (const Case& c : cases) {
            double plus = c.value(JD + h);
            double minus = c.value(JD - h);
            // A reduced angle that crosses 0 between the two samples jumps by about 2π, so 2π is
            // added to the lower sample. For example, minus = 6.283 and plus = 0.0001 make minus -
            // plus exceed π, so plus becomes about 6.2833.
            if (plus - minus > M_PI)  // a reduced angle that wrapped
                minus += 2 * M_PI;
            else if (minus - plus > M_PI)
                plus += 2 * M_PI;
            const double numeric = (plus - minus) / (2 * h);
            // The absolute 1e-9 covers rates near zero, and the relative 1e-6 covers the rest.
            EXPECT_NEAR(c.rate(JD), numeric, 1e-9 + 1e-6 * std::fabs(numeric)) << c.name << " at " << JD;
        }
    }
}

TEST(CAAVSOP87Test, LatitudesComeBackInTheAngleRange)
{
    double (*latitudes[])(double) = {CAAVSOP87B_Earth::B,  CAAVSOP87D_Earth::B,   CAAVSOP87D_Mercury::B,
                                     CAAVSOP87D_Venus::B,  CAAVSOP87D_Mars::B,    CAAVSOP87D_Jupiter::B,
                                     CAAVSOP87D_Saturn::B, CAAVSOP87D_Uranus::B,  CAAVSOP87D_Neptune::B};
    bool sawSmallNegative = false;
    // Samples every 3652.5 days (10 Julian years) from JD 2415020 up to 100 years after J2000.
    for (auto B : latitudes)
        for (double JD = 2415020.0; JD < 2488070.0; JD += 3652.5) {
            const double b = B(JD);
            EXPECT_GE(b, 0);
            EXPECT_LT(b, 2 * M_PI);
            // Latitudes are reduced to [0, 2π), so a small southern latitude appears just below
            // 2π. Because 6 is below 2π ≈ 6.283, b > 6 catches those values.
            sawSmallNegative = sawSmallNegative || b > 6;
        }
    // At least one southern value must have appeared, which shows that negative latitudes really
    // are wrapped and not merely absent from the samples.
    EXPECT_TRUE(sawSmallNegative);
}
