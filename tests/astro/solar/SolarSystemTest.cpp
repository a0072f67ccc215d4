/*
 * Checks SolarSystem, which builds an AstroObj for the Sun, the Moon or a planet at its clock's
 * time. Each object carries positions of date and of J2000 from AstroCalc and a name in the
 * language manager's language. Positions are compared with known equinox, solstice and lunar phase
 * geometry within small angular tolerances, and magnitudes and kinds are swept over a decade. A
 * threaded test gives each worker its own clock, calculator and SolarSystem so that results cannot
 * mix between threads. The last test covers body indices outside the enumeration.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <thread>
#include <vector>

#include "astro/AstroTestSupport.h"
#include "astro/coords/AstroCalc.h"
#include "astro/solar/LnFcn.h"
#include "astro/location/Location2.h"
#include "astro/solar/SolarSystem.h"
#include "core/math/Angles.h"
#include "core/ui/LanguageManager.h"

using namespace Telk;
using astrotest::FakeAstroClock;
using astrotest::FakeLanguageManager;
using astrotest::kDeg;

namespace {

// Normalising the difference into -π..π before taking its magnitude lets angles on either side of
// the wrap compare as close; for example, 2π - 0.001 against 0 gives 0.001.
double angleDiff(double a, double b) { return std::fabs(NormalizedRadPI_PI(a - b)); }

class SolarSystemTest : public ::testing::Test {
protected:
    std::shared_ptr<Location2> location = std::make_shared<Location2>(nullptr);
    std::shared_ptr<FakeAstroClock> clock = std::make_shared<FakeAstroClock>();
    std::shared_ptr<AstroCalc> calc = std::make_shared<AstroCalc>(location, clock);
    std::shared_ptr<FakeLanguageManager> language = std::make_shared<FakeLanguageManager>();
    // Declared last so that it is built after the clock, calculator and language manager it
    // receives.
    SolarSystem ss {clock, calc, language};
};

TEST_F(SolarSystemTest, NamesFollowTheLanguageCode)
{
    // Each case sets a language code and expects a body's name; an empty or unknown code falls
    // back to the English name.
    struct Case {
        const char* code;
        SolarSysObj body;
        const char* name;
    } cases[] = {
        {"ja", SolarSysObj::Moon, "月"},       {"ja", SolarSysObj::Sun, "太陽"},
        {"zh", SolarSysObj::Moon, "月球"},     {"", SolarSysObj::Moon, "Moon"},
        {"xx", SolarSysObj::Neptune, "Neptune"}, {"sk", SolarSysObj::Moon, "Mesiac"},
        {"pl", SolarSysObj::Sun, "Słońce"},   {"ru", SolarSysObj::Jupiter, "Юпитер"},
        {"it", SolarSysObj::Jupiter, "Giove"}, {"hu", SolarSysObj::Saturn, "Szaturnusz"},
        {"pt", SolarSysObj::Venus, "Vênus"},   {"de", SolarSysObj::Mercury, "Merkur"},
    };
    for (const auto& c : cases) {
        language->setCode(c.code);
        EXPECT_EQ(ss.get(c.body).name, c.name) << c.code;
    }
}

TEST_F(SolarSystemTest, NamesInTheChosenUserInterfaceLanguage)
{
    // A real LanguageManager is used, so the names change with setLanguage on the same SolarSystem
    // without rebuilding it.
    auto lm = std::make_shared<LanguageManager>(nullptr, nullptr);
    SolarSystem named(clock, calc, lm);
    lm->setLanguage("ja");
    EXPECT_EQ(named.get(SolarSysObj::Moon).name, "月");
    EXPECT_EQ(named.get(SolarSysObj::Mars).name, "火星");
    lm->setLanguage("fr");
    EXPECT_EQ(named.get(SolarSysObj::Venus).name, "Vénus");
    lm->setLanguage("en");
    EXPECT_EQ(named.get(SolarSysObj::Moon).name, "Moon");
}

TEST_F(SolarSystemTest, SunAtEquinoxAndSolsticeOfDate)
{
    clock->setUnixMs(1742461260000LL);  // 2025-03-20 09:01 UT, March equinox
    AstroObj sun = ss.get(SolarSysObj::Sun);
    EXPECT_LT(angleDiff(sun.rdjNow.coord1, 0.0), 0.02 * kDeg);
    EXPECT_NEAR(sun.rdjNow.coord2, 0.0, 0.02 * kDeg);
    // J2000 coordinates differ by a quarter century of precession.
    EXPECT_NEAR(angleDiff(sun.rdj2000.coord1, sun.rdjNow.coord1), 25 * 46.1 / 3600 * kDeg, 0.02 * kDeg);
    // The position of date must equal exactly what AstroCalc gives when it converts the J2000
    // position.
    EXPECT_EQ(sun.rdjNow, calc->calcCoordsFromRDJ2000(sun.rdj2000, RDJNow, 0, 0).get(RDJNow).value().coord);

    clock->setUnixMs(1750473720000LL);  // 2025-06-21 02:42 UT, June solstice
    sun = ss.get(SolarSysObj::Sun);
    // At the June solstice the Sun stands at right ascension π/2, with a declination equal to the
    // obliquity, 23.436°.
    EXPECT_LT(angleDiff(sun.rdjNow.coord1, M_PI / 2), 0.02 * kDeg);
    EXPECT_NEAR(sun.rdjNow.coord2, 23.436 * kDeg, 0.02 * kDeg);
}

TEST_F(SolarSystemTest, MoonIsBesideTheSunWhenNewAndOppositeWhenFull)
{
    clock->setUnixMs(1738154160000LL);  // 2025-01-29 12:36 UT, new moon
    // At new moon the Moon is within 5.5° of the Sun; at full moon it is more than 174° from it.
    EXPECT_LT(angularSeparation(ss.get(SolarSysObj::Moon).rdjNow, ss.get(SolarSysObj::Sun).rdjNow), 5.5 * kDeg);
    clock->setUnixMs(1736807220000LL);  // 2025-01-13 22:27 UT, full moon
    EXPECT_GT(angularSeparation(ss.get(SolarSysObj::Moon).rdjNow, ss.get(SolarSysObj::Sun).rdjNow), 174 * kDeg);
}

TEST_F(SolarSystemTest, MagnitudesAndKindsOverADecade)
{
    // Each body's magnitude must stay within lo..hi at every sample. The Sun reads -26.7 and the
    // Moon 0.0, and kind is 2 for the Sun, 1 for the Moon and 0 for the planets.
    struct Range {
        SolarSysObj body;
        float lo, hi;
        int kind;
    } ranges[] = {
        {SolarSysObj::Sun, -26.7f, -26.7f, 2},   {SolarSysObj::Moon, 0.0f, 0.0f, 1},
        {SolarSysObj::Mercury, -2.6f, 6.0f, 0},  {SolarSysObj::Venus, -4.95f, -3.7f, 0},
        {SolarSysObj::Mars, -3.0f, 2.0f, 0},     {SolarSysObj::Jupiter, -2.95f, -1.5f, 0},
        {SolarSysObj::Saturn, -0.6f, 1.6f, 0},   {SolarSysObj::Uranus, 5.2f, 6.1f, 0},
        {SolarSysObj::Neptune, 7.6f, 8.1f, 0},
    };
    // Steps of 29 days sample the span at many different phases and elongations.
    for (long long ms = 1577836800000LL; ms < 1893456000000LL; ms += 86400000LL * 29) {  // 2020 to 2030
        clock->setUnixMs(ms);
        for (const auto& r : ranges) {
            const AstroObj o = ss.get(r.body);
            ASSERT_GE(o.vmag, r.lo) << static_cast<int>(r.body) << " at " << ms;
            ASSERT_LE(o.vmag, r.hi) << static_cast<int>(r.body) << " at " << ms;
            ASSERT_EQ(o.kind, r.kind);
            // No body carries extra values.
            ASSERT_TRUE(o.values.empty());
        }
    }
}

TEST_F(SolarSystemTest, ThreadsAtDifferentTimesGetTheirOwnPositions)
{
    // The ephemeris library caches its last result per body; callers on
    // several threads must not see each other's.
    struct Worker {
        // Each worker owns its clock, calculator and SolarSystem; only the location and the
        // language manager are shared.
        std::shared_ptr<FakeAstroClock> clock;
        std::shared_ptr<SolarSystem> ss;
        std::vector<U_ASTRO_COORD> expected;
        int wrong = 0;
    };
    std::vector<Worker> workers;
    for (long long ms : {1577836800000LL, 1735689600000LL, 1893456000000LL}) {
        Worker w;
        w.clock = std::make_shared<FakeAstroClock>(ms);
        auto c = std::make_shared<AstroCalc>(location, w.clock);
        w.ss = std::make_shared<SolarSystem>(w.clock, c, language);
        // Expected positions are computed on this thread before any worker starts.
        for (int b = 0; b < kSolarSysObjCount; ++b)
            w.expected.push_back(w.ss->get(static_cast<SolarSysObj>(b)).rdjNow);
        workers.push_back(std::move(w));
    }
    std::vector<std::thread> threads;
    for (auto& w : workers) {
        // Each thread captures its worker by reference, so the workers vector must not grow or
        // move once the threads have started.
        threads.emplace_back([&w] {
            for (int i = 0; i < 40; ++i) {
                for (int b = 0; b < kSolarSysObjCount; ++b) {
                    // Results differ by ~1e-12 with the library's cache state.
                    const U_ASTRO_COORD got = w.ss->get(static_cast<SolarSysObj>(b)).rdjNow;
                    // The 1e-9 rad tolerance sits well above the 1e-12 cache noise, yet far below
                    // the differences between the three workers' times.
                    if (std::fabs(got.coord1 - w.expected[b].coord1) > 1e-9
                        || std::fabs(got.coord2 - w.expected[b].coord2) > 1e-9)
                        ++w.wrong;
                }
            }
        });
    }
    for (auto& t : threads)
        t.join();
    for (const auto& w : workers)
        EXPECT_EQ(w.wrong, 0);
}

TEST_F(SolarSystemTest, UnknownBodies)
{
    // Index 9 has no library functions, so all three pointers are null.
    const LnFcn none = GetLnFcn(static_cast<SolarSysObj>(9));
    EXPECT_EQ(none.rectHelio, nullptr);
    EXPECT_EQ(none.equCoords, nullptr);
    EXPECT_EQ(none.phase, nullptr);
    // The Sun has no heliocentric position function, while the Moon has a phase function.
    EXPECT_EQ(GetLnFcn(SolarSysObj::Sun).rectHelio, nullptr);
    EXPECT_NE(GetLnFcn(SolarSysObj::Moon).phase, nullptr);
    // get refuses indices outside the enumeration on both sides, throwing std::logic_error.
    EXPECT_THROW(ss.get(static_cast<SolarSysObj>(-1)), std::logic_error);
    EXPECT_THROW(ss.get(static_cast<SolarSysObj>(9)), std::logic_error);
}

}  // namespace
