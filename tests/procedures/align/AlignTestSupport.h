#pragma once

// Stand-ins for the alignment-star tests: a sky where an object's position
// of date reads directly as where the observer sees it (hour angle = azimuth,
// declination = altitude), the planets set by the test, and raters that
// answer what the test tells them.
#include <functional>
#include <map>
#include <memory>

#include "astro/ISolarSystem.h"
#include "catalog/CatalogTestSupport.h"
#include "pointing/alignment/IAlignStarRater.h"
#include "pointing/alignment/IPolarAligner.h"

namespace aligntest {

using catalogtest::kDeg;

// Every kind along the chain holds the same pair, so a test places an object
// where the observer sees it by its right ascension and declination.
class SeenAsPlacedSky : public catalogtest::HandPlacedSky {
public:
    Telk::AstroCoords calcCoords(Telk::AstroCoord source, Telk::CoordType target) const override
    {
        Telk::AstroCoords out;
        for (int k = source.type; k <= target; ++k) {
            const auto kind = static_cast<Telk::CoordType>(k);
            out.get(kind) = Telk::AstroCoord{source.coord, kind};
        }
        return out;
    }
};

// Bodies the test does not place are too faint to be candidates.
class PlacedSolarSystem : public Telk::ISolarSystem {
public:
    std::map<Telk::SolarSysObj, Telk::AstroObj> bodies;
    Telk::AstroObj get(Telk::SolarSysObj body) override
    {
        const auto it = bodies.find(body);
        if (it != bodies.end())
            return it->second;
        Telk::AstroObj faint;
        faint.name = "faint body";
        faint.vmag = 20.0f;
        return faint;
    }
};

// Rates every star, pair and triple 5 unless the test says otherwise.
class ScriptedRater : public Telk::IAlignStarRater {
public:
    using G = Telk::AlignStar_Ground;
    std::function<std::uint8_t(const G&)> q1 = [](const G&) { return std::uint8_t(5); };
    std::function<std::uint8_t(const G&, const G&, int)> q2 = [](const G&, const G&, int) { return std::uint8_t(5); };
    std::function<std::uint8_t(const G&, const G&, const G&)> q3 = [](const G&, const G&, const G&) {
        return std::uint8_t(5);
    };
    std::uint8_t quality1(const G& s) override { return q1(s); }
    std::uint8_t quality2(const G& a, const G& b, int n) override { return q2(a, b, n); }
    std::uint8_t quality3(const G& a, const G& b, const G& c) override { return q3(a, b, c); }
};

class ScriptedPolarAligner : public Telk::IPolarAligner {
public:
    std::function<std::uint8_t(const Telk::U_ASTRO_COORD&)> q = [](const Telk::U_ASTRO_COORD&) {
        return std::uint8_t(5);
    };
    std::uint8_t quality(const Telk::U_ASTRO_COORD& haDec) const override { return q(haDec); }
    Telk::U_ASTRO_COORD removeFactor_Mel(Telk::U_ASTRO_COORD haDec, double) const override { return haDec; }
    Telk::U_ASTRO_COORD removeFactor_Maz(Telk::U_ASTRO_COORD haDec, double) const override { return haDec; }
    bool redoAlignment(bool, double, double) const override { return true; }
};

}  // namespace aligntest
