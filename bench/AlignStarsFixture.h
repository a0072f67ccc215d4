/*
 * Builds, once per process, everything an AlignStarCalculator needs and hands that one instance to
 * every benchmark through pickLists(). The members are shared pointers set up in declaration
 * order, so each may use only those declared above it: the in-memory store feeds the location,
 * altitude range, settings and per-mount data, and the fake astronomy clock feeds the calculator
 * of positions that the solar system, settings and star list use. The constructor body runs after
 * all of them. It sets the place, registers the mount and starts the star list loading, and only
 * then creates the calculator over the finished members.
 */
#pragma once
// The alignment-star pick lists as start-up builds them over the shipped
// named stars, for a fixed place and time: shared by the benchmarks.
#include <memory>

#include "astro/AstroTestSupport.h"
#include "astro/coords/AstroCalc.h"
#include "astro/format/QAstroFormat.h"
#include "astro/format/QAstroFormatSettings.h"
#include "astro/location/Location2.h"
#include "astro/settings/AltRange.h"
#include "astro/solar/SolarSystem.h"
#include "astro/visibility/SunVisibility.h"
#include "catalog/CatalogSettings.h"
#include "catalog/CatalogTestSupport.h"
#include "catalog/database/AstroDatabase.h"
#include "catalog/raw/NamedStarCatalogList.h"
#include "common/MemoryKVStore.h"
#include "pointing/alignment/AlignStarRater.h"
#include "pointing/alignment/MountModeContainer.h"
#include "pointing/format/MountIdentity.h"
#include "pointing/store/PerMountData.h"
#include "procedures/align/AlignStarCalculator.h"
#include "procedures/align/AlignTestSupport.h"

#include "BenchTime.h"

namespace alignbench {

using namespace Telk;

using benchtime::kUnixMs;

// What start-up builds for the pick lists, at 48 degrees north, on an
// equatorial mount.
struct PickLists {
    PickLists()
    {
        // The place set here replaces whatever the location built from the empty store holds, and
        // it must come first because the star list and the calculator both read positions through
        // astroCalc.
        CLocation here;
        here.latitudeRad = 48.0 * catalogtest::kDeg;
        here.longitudeRad = -11.0 * catalogtest::kDeg;
        location->setLocation(here);
        // The mount is registered in perMount before the rater's MountModeContainer is built over
        // it, so the rater sees an equatorial mount from the first calculation on.
        perMount->initWithMount(MountIdentity{{0x03, 0x10, 0x21}, MountMode_::EQ, 3});
        stars->loadAsync();
        calc = std::make_shared<AlignStarCalculator>(
            stars, solarSystem, std::make_shared<AlignStarRater>(std::make_shared<MountModeContainer>(perMount)),
            astroCalc, settings, format, std::make_shared<aligntest::ScriptedPolarAligner>(), altRange);
    }

    std::shared_ptr<MemoryKVStore> store = std::make_shared<MemoryKVStore>();
    std::shared_ptr<catalogtest::SwitchableLanguage> language = std::make_shared<catalogtest::SwitchableLanguage>("en");
    std::shared_ptr<Location2> location = std::make_shared<Location2>(store);
    std::shared_ptr<astrotest::FakeAstroClock> astroClock = std::make_shared<astrotest::FakeAstroClock>(kUnixMs);
    std::shared_ptr<AstroCalc> astroCalc = std::make_shared<AstroCalc>(location, astroClock);
    std::shared_ptr<QAstroFormat> format =
        std::make_shared<QAstroFormat>(language, std::make_shared<QAstroFormatSettings>(nullptr));
    std::shared_ptr<SolarSystem> solarSystem = std::make_shared<SolarSystem>(astroClock, astroCalc, language);
    std::shared_ptr<AltRange> altRange = std::make_shared<AltRange>(store);
    std::shared_ptr<CatalogSettings> settings = std::make_shared<CatalogSettings>(
        store, std::make_shared<catalogtest::FakeClock>(kUnixMs), altRange, astroCalc,
        std::make_shared<SunVisibility>(astroCalc, solarSystem, astroClock));
    std::shared_ptr<AstroDatabase> db =
        std::make_shared<AstroDatabase>(language, std::make_shared<catalogtest::AssetFileUtil>(MZ_SHIPPED_SKYOBJ));
    std::shared_ptr<NamedStarCatalogList> stars = std::make_shared<NamedStarCatalogList>(astroCalc, db);
    std::shared_ptr<PerMountData> perMount = std::make_shared<PerMountData>(store);
    // Left null by the member initialisers, since it needs every other member. The constructor
    // body fills it last.
    std::shared_ptr<AlignStarCalculator> calc;
};

inline PickLists& pickLists()
{
    // Function-local static, built on the first call and then shared by every benchmark in the
    // process, so a pick made by one benchmark stays in the calculator for the next.
    static PickLists p;
    return p;
}

}  // namespace alignbench
