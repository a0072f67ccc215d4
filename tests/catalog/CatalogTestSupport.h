#pragma once

// Stand-ins shared by the catalogue tests: a settable clock, a coordinate
// calculator that places every object by hand, and a Sun-proximity check
// that reports what the test tells it.
#include <atomic>
#include <cstdio>
#include <ctime>
#include <cmath>
#include <functional>
#include <memory>

#include <string>

#include "astro/coords/IAstroCalc.h"
#include "astro/format/IAstroFormat.h"
#include "astro/objects/ICatalogListRaw.h"
#include "astro/visibility/ISunVisibility.h"
#include "core/time/IClock.h"
#include "core/files/IFileUtil.h"
#include "astro/AstroTestSupport.h"
#include "core/ui/ILanguageManager.h"

namespace catalogtest {

constexpr double kDeg = M_PI / 180.0;

class FakeClock : public Telk::IClock {
public:
    explicit FakeClock(long long ms = 1750500000000LL) : ms_(ms) {}
    long long unixMs() const override { return ms_; }
    void set(long long ms) { ms_ = ms; }

private:
    std::atomic<long long> ms_;
};

// Every conversion hands the pair on unchanged, so a test chooses an
// object's azimuth and altitude by its right ascension and declination of
// date, and J2000 equals "now". A test may replace the RDJNow-to-AzAlt rule.
class HandPlacedSky : public Telk::IAstroCalc {
public:
    std::function<Telk::U_ASTRO_COORD(Telk::U_ASTRO_COORD)> toAzAlt = [](Telk::U_ASTRO_COORD c) { return c; };
    std::function<Telk::U_ASTRO_COORD(Telk::U_ASTRO_COORD)> j2000ToNow = [](Telk::U_ASTRO_COORD c) { return c; };
    mutable std::atomic<int> j2000Conversions {0};

    double gmstRad() const override { return 0; }
    double lmstRad() const override { return 0; }
    Telk::U_ASTRO_COORD haDecToAzAlt(Telk::U_ASTRO_COORD hd) const override { return hd; }
    Telk::U_ASTRO_COORD azAltToHADec(Telk::U_ASTRO_COORD azAlt) const override { return azAlt; }
    double haDecToAlt(Telk::U_ASTRO_COORD hd) const override { return hd.coord2; }
    Telk::AstroCoords calcCoords_AtTime(Telk::AstroCoord source, Telk::CoordType target, double) const override
    {
        return calcCoords(source, target);
    }
    Telk::AstroCoords calcCoords(Telk::AstroCoord source, Telk::CoordType target) const override
    {
        // As the real calculator, the observed azimuth/altitude comes along.
        Telk::AstroCoords out;
        out.get(Telk::AzAltObsv) = calcCoord(source, Telk::AzAltObsv);
        out.get(source.type) = source;
        out.get(target) = calcCoord(source, target);
        return out;
    }
    Telk::AstroCoord calcCoord_Future(Telk::AstroCoord source, Telk::CoordType target, long) const override
    {
        return calcCoord(source, target);
    }
    Telk::AstroCoord calcCoord(Telk::AstroCoord source, Telk::CoordType target) const override
    {
        if (source.type == Telk::RDJNow && target == Telk::AzAlt)
            return {toAzAlt(source.coord), target};
        if (source.type == Telk::RDJ2000 && target == Telk::RDJNow)
            return {j2000ToNow(source.coord), target};
        return {source.coord, target};
    }
    Telk::AstroCoords calcCoordsFromRDJ2000(Telk::U_ASTRO_COORD rd, Telk::CoordType target, double,
                                            double) const override
    {
        ++j2000Conversions;
        return calcCoords({rd, Telk::RDJ2000}, target);
    }
    double calcPolarisPolarScopeClockRad() const override { return 0; }
    double calcPolarisHaRad() const override { return 0; }
    std::array<Telk::U_ASTRO_COORD, 4> calcOctansPolarScopeInfo() const override { return {}; }
};

// Near the Sun exactly when the test says so.
class FakeSunVisibility : public Telk::ISunVisibility {
public:
    std::function<bool(Telk::U_ASTRO_COORD)> isNear = [](Telk::U_ASTRO_COORD) { return false; };
    Telk::Nullable<double> nearSunDegree(Telk::U_ASTRO_COORD p) override
    {
        if (isNear(p))
            return 0.01;
        return {};
    }
    bool sunAboveHorizon() override { return false; }
};

// The catalogue database the test names, as the application's own asset.
class AssetFileUtil : public Telk::IFileUtil {
public:
    explicit AssetFileUtil(std::string dbPath) : dbPath_(std::move(dbPath)) {}
    std::string writableDir() override { return "."; }
    std::string temporaryDir() override { return "."; }
    std::string bundledAssetUrl(const std::string& name) override { return "file://" + bundledAssetLocalPath(name); }
    std::string bundledAssetLocalPath(const std::string& name) override
    {
        return name == "skyobj.sqlite" ? dbPath_ : "/nonexistent/" + name;
    }
    bool localFileExists(const std::string&) override { return false; }
    bool recursiveCopyDirectory(const std::string&, const std::string&, bool) override { return false; }

private:
    std::string dbPath_;
};

#ifdef MZ_CATALOG_FIXTURE_DIR
inline std::string fixtureDb(const char* name) { return std::string(MZ_CATALOG_FIXTURE_DIR) + "/" + name; }
#endif

// A language that changes when the test says so, announcing it as the
// application's language manager does.
using SwitchableLanguage = astrotest::FakeLanguageManager;

// Plain texts a test can predict: magnitude with one decimal, angles in
// whole degrees.
class PlainFormat : public Telk::IAstroFormat {
public:
    static std::string deg(double rad) { return std::to_string(static_cast<long>(std::lround(rad / kDeg))); }
    std::string hour_00am(double) const override { return {}; }
    std::string time_000(const std::tm&) const override { return {}; }
    std::string time_000tz(const std::tm&) const override { return {}; }
    std::string pscopePos_00(double) const override { return {}; }
    std::string vmag(float m) const override
    {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.1f", m);
        return buf;
    }
    std::string rad_deg00(double a) const override { return deg(a) + "°"; }
    std::string ha_01(double) const override { return {}; }
    std::string ha_000(double) const override { return {}; }
    std::string haDec_000(Telk::U_ASTRO_COORD c) const override { return deg(c.coord1) + "/" + deg(c.coord2); }
    std::string azAlt_0(Telk::U_ASTRO_COORD c) const override { return "az " + deg(c.coord1) + " alt " + deg(c.coord2); }
    // The longer forms are told apart from the short one the lists use.
    std::string azAlt_00(Telk::U_ASTRO_COORD c) const override { return "azAlt_00 " + azAlt_0(c); }
    std::string azAlt_000(Telk::U_ASTRO_COORD c) const override { return "azAlt_000 " + azAlt_0(c); }
    std::string axis_000(Telk::U_ASTRO_COORD) const override { return {}; }
    std::string longitude_00(double) const override { return {}; }
    std::string latitude_00(double) const override { return {}; }
};

// A raw list of the test's objects. Loads at once, or, when `deferred`,
// only when the test calls finishLoad() (as the comet list does while its
// file downloads).
class ScriptedRawList : public Telk::ICatalogListRaw {
public:
    std::vector<Telk::AstroObj> objects;
    bool dsoLimit = false;
    bool deferred = false;
    int loads = 0;

    void loadAsync() override
    {
        ++loads;
        if (!deferred)
            loaded();
    }
    void finishLoad() { loaded(); }
    std::vector<Telk::AstroObj> all() override { return objects; }
    bool useDsoVmagLimit() override { return dsoLimit; }
};

// An object placed by azimuth and altitude in degrees (the hand-placed sky
// reads its position of date as azimuth/altitude).
inline Telk::AstroObj placed(std::string name, float vmag, double azDeg, double altDeg,
                             std::string constellation = {})
{
    Telk::AstroObj o;
    o.name = std::move(name);
    o.vmag = vmag;
    o.rdjNow = {azDeg * kDeg, altDeg * kDeg};
    o.rdj2000 = o.rdjNow;
    if (!constellation.empty())
        o.setValueLoc(Telk::AstroObjKey::Constellation, std::move(constellation));
    return o;
}

}  // namespace catalogtest
