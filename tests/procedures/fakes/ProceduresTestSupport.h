#pragma once

// What the procedures and the pages' models are tested over: the real mount
// connection holder with a recording fake mount behind it, a sky whose
// conversions the test can predict, a formatter whose texts name the
// operation and its angles, and small stand-ins for the pointing model,
// visibility, catalogue settings and the Go-To routine.

#include <QCoreApplication>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "astro/coords/IAstroCalc.h"
#include "astro/format/IAstroFormat.h"
#include "astro/visibility/IVisibility.h"
#include "catalog/ICatalogSettings.h"
#include "common/WaitUntil.h"
#include "core/time/IAstroClock.h"
#include "mount/connect/WritableMountConnection.h"
#include "mount/fakes/FakeMount.h"
#include "pointing/store/IAlignmentDataContainer.h"
#include "procedures/goto/IGotoCenterRoutine.h"

namespace Telk::ProceduresTest {

// Signals from the mount's threads arrive queued: the waits run the event
// loop.
using Test::waitUntil;

// Delivers what is already queued.
inline void pumpEvents()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

inline std::string pair(const char* op, U_ASTRO_COORD c)
{
    char buf[96];
    std::snprintf(buf, sizeof buf, "%s(%.4f,%.4f)", op, c.coord1, c.coord2);
    return buf;
}

inline std::string single(const char* op, double a)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s(%.4f)", op, a);
    return buf;
}

// Every text names the operation that made it and its angles.
class EchoFormat : public IAstroFormat {
public:
    std::string hour_00am(double h) const override { return single("hour_00am", h); }
    std::string time_000(const std::tm&) const override { return "time_000"; }
    std::string time_000tz(const std::tm&) const override { return "time_000tz"; }
    std::string pscopePos_00(double a) const override { return single("pscopePos_00", a); }
    std::string vmag(float m) const override { return single("vmag", m); }
    std::string rad_deg00(double a) const override { return single("rad_deg00", a); }
    std::string ha_01(double a) const override { return single("ha_01", a); }
    std::string ha_000(double a) const override { return single("ha_000", a); }
    std::string haDec_000(U_ASTRO_COORD c) const override { return pair("haDec_000", c); }
    std::string azAlt_0(U_ASTRO_COORD c) const override { return pair("azAlt_0", c); }
    std::string azAlt_00(U_ASTRO_COORD c) const override { return pair("azAlt_00", c); }
    std::string azAlt_000(U_ASTRO_COORD c) const override { return pair("azAlt_000", c); }
    std::string axis_000(U_ASTRO_COORD c) const override { return pair("axis_000", c); }
    std::string longitude_00(double a) const override { return single("longitude_00", a); }
    std::string latitude_00(double a) const override { return single("latitude_00", a); }
};

// A sky where a position of kind k is the source position moved by
// 0.1 * (k - source kind) in both angles, so every kind reads differently
// and predictably. Conversions fill every kind from the source's to the
// target's, in either direction, as the real calculator does.
class SteppedSky : public IAstroCalc {
public:
    static U_ASTRO_COORD as(U_ASTRO_COORD c, CoordType from, CoordType to)
    {
        const double d = 0.1 * (static_cast<int>(to) - static_cast<int>(from));
        return {c.coord1 + d, c.coord2 + d};
    }
    double gmstRad() const override { return 1.25; }
    double lmstRad() const override { return 1.5; }
    U_ASTRO_COORD haDecToAzAlt(U_ASTRO_COORD hd) const override { return hd; }
    U_ASTRO_COORD azAltToHADec(U_ASTRO_COORD azAlt) const override { return azAlt; }
    double haDecToAlt(U_ASTRO_COORD hd) const override { return hd.coord2; }
    AstroCoords calcCoords_AtTime(AstroCoord source, CoordType target, double) const override
    {
        return calcCoords(source, target);
    }
    AstroCoords calcCoords(AstroCoord source, CoordType target) const override
    {
        AstroCoords out;
        const int from = static_cast<int>(source.type);
        const int to = static_cast<int>(target);
        for (int k = std::min(from, to); k <= std::max(from, to); ++k) {
            const auto kind = static_cast<CoordType>(k);
            out.get(kind) = AstroCoord{as(source.coord, source.type, kind), kind};
        }
        return out;
    }
    AstroCoord calcCoord_Future(AstroCoord source, CoordType target, long) const override
    {
        return calcCoord(source, target);
    }
    AstroCoord calcCoord(AstroCoord source, CoordType target) const override
    {
        return {as(source.coord, source.type, target), target};
    }
    AstroCoords calcCoordsFromRDJ2000(U_ASTRO_COORD rd, CoordType target, double, double) const override
    {
        return calcCoords({rd, RDJ2000}, target);
    }
    double calcPolarisPolarScopeClockRad() const override { return 0.75; }
    double calcPolarisHaRad() const override { return 0.5; }
    std::array<U_ASTRO_COORD, 4> calcOctansPolarScopeInfo() const override { return {}; }
};

// The pointing model's terms, as the test sets them (arc-minutes).
class FakeAlignmentTerms : public IAlignmentDataContainer {
public:
    double id = 0, ch = 0, np = 0, mel = 0, maz = 0, tilt = 0;

    bool hasAlignmentData() override { return false; }
    ALIGNMENT_DATA alignmentData() override { throw std::logic_error("Read null Nullable"); }
    SyncSamples syncSamples() override { return samples_; }
    void setAlignmentData(const ALIGNMENT_DATA*, SyncSamples&&) override {}
    void reset() override {}
    void resetKeepingChNp() override {}
    int alignedStarCount() override { return 0; }
    double idAmin() override { return id; }
    double chAmin() override { return ch; }
    double npAmin() override { return np; }
    double melAmin() override { return mel; }
    double mazAmin() override { return maz; }
    double tiltAmin() override { return tilt; }
    void setChAmin(double v) override { ch = v; }
    void setNpAmin(double v) override { np = v; }
    std::pair<double, double> calculateMelMaz() override { return {0, 0}; }
    std::vector<AstroListUIItem> syncSamples_UI() override { return {}; }
    bool tadIdentityMatchesCurrent(const TransportAlignmentData&) override { return false; }
    void loadTad(const TransportAlignmentData&) override {}
    TransportAlignmentData getTad() override { return {}; }
    TransportAlignmentData getAnyTad() override { return {}; }

private:
    SyncSamples samples_;
};

class ScriptedVisibility : public IVisibility {
public:
    VisibilityInfo info{0, 19.5, 1.25, 7.0};
    VisibilityInfo GetVisibilityInfo_Now(const U_ASTRO_COORD&) override { return info; }
};

// Refuses a Go-To to the objects the test names, and keeps the last
// question.
class ScriptedCatalogSettings : public ICatalogSettings {
public:
    std::function<Nullable<SlewToProhibition_::E>(U_ASTRO_COORD)> prohibition = [](U_ASTRO_COORD) {
        return Nullable<SlewToProhibition_::E>();
    };
    int prohibitionQuestions = 0;
    // What the last question asked about.
    U_ASTRO_COORD askedRaDecNow;
    Nullable<U_ASTRO_COORD> askedAzAlt;

    CatalogSortOrder_::E sortOrder() override { return CatalogSortOrder_::Vmag; }
    void setSortOrder(CatalogSortOrder_::E) override {}
    bool enableVmagFilter() override { return false; }
    void setEnableVmagFilter(bool) override {}
    float maxStarVmag() override { return 6; }
    void setMaxStarVmag(float) override {}
    float maxDsoVmag() override { return 7; }
    void setMaxDsoVmag(float) override {}
    bool enableAltRangeViewFilter() override { return false; }
    void setEnableAltRangeViewFilter(bool) override {}
    bool enableObserveSun() override { return false; }
    void setEnableObserveSun(bool) override {}
    bool isFilteredFromList(const AstroObj&, bool, const Nullable<U_ASTRO_COORD>&) override { return false; }
    Nullable<SlewToProhibition_::E> slewToProhibition(U_ASTRO_COORD raDecNow,
                                                      const Nullable<U_ASTRO_COORD>& azAlt) override
    {
        ++prohibitionQuestions;
        askedRaDecNow = raDecNow;
        askedAzAlt = azAlt;
        return prohibition(raDecNow);
    }
};

class RecordingGotoCenter : public IGotoCenterRoutine {
public:
    std::vector<MountTarget> started;
    void start(const MountTarget& target) override { started.push_back(target); }
};

// The real connection holder with a fake mount that the test connects and
// disconnects, on the pages' thread.
struct MountRig {
    void connect() { connection->setMount(mount); }
    void disconnect() { connection->setMount(nullptr); }

    std::shared_ptr<WritableMountConnection> connection = std::make_shared<WritableMountConnection>();
    std::shared_ptr<MountTest::FakeMount> mount = std::make_shared<MountTest::FakeMount>();
};

}  // namespace Telk::ProceduresTest
