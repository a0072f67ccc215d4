/*
 * Builds, once per process through catalogues(), the shared services the catalogue lists need
 * together with a generated comet file, and offers factories that make a raw list of a given kind
 * and a view over it. The members are set up in declaration order, so each uses those above it.
 * The comet file is written into cometDir, which lives as long as the Catalogues object. A Kind
 * value indexes both kKindNames and the words in typing(), and raw() sends any value past
 * kSolarSystem to the comet list. Every raw() or view() call makes new list objects over the same
 * shared services.
 */
#pragma once
// The catalogues as start-up builds them, over the shipped database, for a
// fixed place and time, and a comet file of 1,000 made-up comets: shared by
// the catalogue benchmarks.
#include <QTemporaryDir>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "astro/AstroTestSupport.h"
#include "astro/CometTestSupport.h"
#include "astro/algorithms/CAADate.h"
#include "astro/comets/CometCatalogList.h"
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
#include "catalog/raw/DoubleStarCatalogList.h"
#include "catalog/raw/NamedDsoCatalogList.h"
#include "catalog/raw/NamedStarCatalogList.h"
#include "catalog/raw/SolarSystemCatalogList.h"
#include "catalog/view/CatalogList.h"
#include "core/time/JulianDate.h"

#include "BenchTime.h"

namespace catalogbench {

using namespace Telk;

using benchtime::kUnixMs;

// A comet file downloaded just now, of 1,000 comets spread over the orbit
// kinds of the real list, in `dir`.
inline std::shared_ptr<comettest::FakeCometFile> madeUpCometFile(const QTemporaryDir& dir)
{
    // The file sits inside dir, so it lasts only as long as the caller keeps that directory.
    auto file = std::make_shared<comettest::FakeCometFile>(dir.filePath("CometEls.txt").toStdString());
    // Perihelion times are spread from 800 days before the bench moment to 798.4 days after it,
    // 1.6 days apart.
    const double jd = UnixMsToJD(kUnixMs);
    std::string text;
    for (int k = 0; k < 1000; ++k) {
        const CAADate date(jd - 800 + 1.6 * k, true);
        std::int64_t y, m, d, h, mi;
        double s;
        date.Get(y, m, d, h, mi, s);
        // Day 5 at 18:00:00 gives 5.75.
        const double day =
            static_cast<double>(d) + (static_cast<double>(h) + (static_cast<double>(mi) + s / 60) / 60) / 24;
        // Every third comet gets e from 0.98 to 0.9849. The rest get 0.1 plus a value wrapped
        // below 0.85, for example k = 4 gives 0.1048.
        const double e = k % 3 == 2 ? 0.98 + 0.0001 * (k % 50) : 0.1 + std::fmod(0.0012 * k, 0.85);
        const std::string name = "C/2024 X" + std::to_string(k);
        text += comettest::cometLine("", static_cast<int>(y), static_cast<int>(m), day, 0.3 + 0.007 * k, e,
                                     static_cast<double>((k * 37) % 360), static_cast<double>((k * 53) % 360),
                                     static_cast<double>((k * 11) % 170), 8.0 + (k % 10), 4.0, name.c_str());
        text += '\n';
    }
    file->write(text);
    // The timestamp equals the bench moment in whole seconds (kUnixMs / 1000 = 1742504400), so the
    // file counts as downloaded at the time the clocks report.
    file->tsSec = kUnixMs / 1000;
    return file;
}

// kKinds stays last so that it equals the number of kinds (5) and sizes the arrays indexed by
// kind.
enum Kind { kNamedStars, kDoubleStars, kNamedDso, kSolarSystem, kComets, kKinds };
inline const char* const kKindNames[kKinds] = {"named stars", "double stars", "named deep-sky", "solar system",
                                               "comets"};

// What a user types into each list's search field, key by key, then
// deletes again back to the empty field (the whole list).
inline std::vector<std::string> typing(int kind)
{
    // Each word yields twice its length in keys: "mars" gives m, ma, mar, mars, mar, ma, m and
    // then the empty string.
    static const char* const words[kKinds] = {"sirius", "hip 12", "nebula", "mars", "c/2024 x12"};
    const std::string word = words[kind];
    std::vector<std::string> keys;
    for (size_t n = 1; n <= word.size(); ++n)
        keys.push_back(word.substr(0, n));
    for (size_t n = word.size(); n-- > 0;)
        keys.push_back(word.substr(0, n));
    return keys;
}

// Everything start-up builds for the catalogues.
struct Catalogues {
    std::shared_ptr<catalogtest::SwitchableLanguage> language = std::make_shared<catalogtest::SwitchableLanguage>("en");
    std::shared_ptr<Location2> location = std::make_shared<Location2>(nullptr);
    std::shared_ptr<astrotest::FakeAstroClock> astroClock = std::make_shared<astrotest::FakeAstroClock>(kUnixMs);
    std::shared_ptr<catalogtest::FakeClock> clock = std::make_shared<catalogtest::FakeClock>(kUnixMs);
    std::shared_ptr<AstroCalc> calc = std::make_shared<AstroCalc>(location, astroClock);
    std::shared_ptr<QAstroFormat> format =
        std::make_shared<QAstroFormat>(language, std::make_shared<QAstroFormatSettings>(nullptr));
    std::shared_ptr<SolarSystem> solarSystem = std::make_shared<SolarSystem>(astroClock, calc, language);
    std::shared_ptr<CatalogSettings> settings = std::make_shared<CatalogSettings>(
        nullptr, clock, std::make_shared<AltRange>(nullptr), calc,
        std::make_shared<SunVisibility>(calc, solarSystem, astroClock));
    std::shared_ptr<AstroDatabase> db =
        std::make_shared<AstroDatabase>(language, std::make_shared<catalogtest::AssetFileUtil>(MZ_SHIPPED_SKYOBJ));
    // Declared before cometFile because madeUpCometFile writes into this directory while cometFile
    // is being initialised.
    QTemporaryDir cometDir;
    std::shared_ptr<comettest::FakeCometFile> cometFile = madeUpCometFile(cometDir);

    // The bestTonight flag reaches only the double-star, deep-sky and solar-system lists. Named
    // stars and comets ignore it.
    std::shared_ptr<ICatalogListRaw> raw(int kind, bool bestTonight)
    {
        switch (kind) {
        case kNamedStars:
            return std::make_shared<NamedStarCatalogList>(calc, db);
        case kDoubleStars:
            return std::make_shared<DoubleStarCatalogList>(calc, db, bestTonight);
        case kNamedDso:
            return std::make_shared<NamedDsoCatalogList>(calc, db, bestTonight);
        case kSolarSystem:
            return std::make_shared<SolarSystemCatalogList>(solarSystem, bestTonight);
        default:
            return std::make_shared<CometCatalogList>(astroClock, location, cometFile, clock);
        }
    }
    std::shared_ptr<CatalogList> view(std::shared_ptr<ICatalogListRaw> r)
    {
        return std::make_shared<CatalogList>(std::move(r), calc, format, settings);
    }
};

inline Catalogues& catalogues()
{
    // Built on the first call and shared afterwards, so the cached database, clocks and comet file
    // are reused by every benchmark.
    static Catalogues c;
    return c;
}

}  // namespace catalogbench
