#pragma once

// Stand-ins for the alignment-star tests: a sky where an object's position
// of date reads directly as where the observer sees it (hour angle = azimuth,
// declination = altitude), the planets set by the test, and raters that
// answer what the test tells them.
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "astro/solar/ISolarSystem.h"
#include "catalog/CatalogTestSupport.h"
#include "pointing/alignment/IAlignStarRater.h"
#include "pointing/alignment/IPolarAligner.h"
#include "pointing/alignment/ISyncManager.h"
#include "pointing/store/IAlignmentDataContainer.h"
#include "procedures/align/IAlignStarCalculator.h"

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

// Rates every star 5; removing an error shifts the star by a known amount
// (Mel: declination + mel, Maz: hour angle + maz) so a test can tell the
// Go-To targets apart; redos are recorded and answered as told. `onRemoveMel`
// runs first when Mel is removed (the test acts while the procedure works
// its way to the Go-To).
class ScriptedPolarAligner : public Telk::IPolarAligner {
public:
    std::function<std::uint8_t(const Telk::U_ASTRO_COORD&)> q = [](const Telk::U_ASTRO_COORD&) {
        return std::uint8_t(5);
    };
    bool redoAnswer = true;
    mutable std::vector<std::string> redos;
    std::function<void()> onRemoveMel;

    std::uint8_t quality(const Telk::U_ASTRO_COORD& haDec) const override { return q(haDec); }
    Telk::U_ASTRO_COORD removeFactor_Mel(Telk::U_ASTRO_COORD haDec, double mel) const override
    {
        if (onRemoveMel)
            onRemoveMel();
        return {haDec.coord1, haDec.coord2 + mel};
    }
    Telk::U_ASTRO_COORD removeFactor_Maz(Telk::U_ASTRO_COORD haDec, double maz) const override
    {
        return {haDec.coord1 + maz, haDec.coord2};
    }
    bool redoAlignment(bool byMel, double mel, double maz) const override
    {
        redos.push_back(std::string(byMel ? "Mel " : "Maz ") + std::to_string(mel) + " " + std::to_string(maz));
        return redoAnswer;
    }
};

// Pick lists of the test's stars: list i offers stars[i] (rows named after
// the stars); the calculations asked for are recorded.
class FixedStarLists : public Telk::IAlignStarCalculator {
public:
    std::vector<Telk::AlignStar> stars[3];
    std::vector<std::string> calculations;

    const std::vector<Telk::AstroListUIItem>& list0() override { return rows_[0]; }
    const std::vector<Telk::AstroListUIItem>& list1() override { return rows_[1]; }
    const std::vector<Telk::AstroListUIItem>& list2() override { return rows_[2]; }
    void setDisplayed(int, bool) override {}
    void setSearchText_(int, std::string) override {}
    void calculate0(Telk::AlignmentType_::E type) override { publish(0, "calculate0", type); }
    void calculate1(Telk::AlignmentType_::E type, const Telk::AlignStar& s1) override
    {
        publish(1, "calculate1 " + s1.name, type);
    }
    void calculate2(Telk::AlignmentType_::E type, const Telk::AlignStar& s1, const Telk::AlignStar& s2) override
    {
        publish(2, "calculate2 " + s1.name + " " + s2.name, type);
    }
    void calculatePolarAlignment() override { publish(0, "polar", Telk::AlignmentType_::Star1); }
    Telk::AlignStar listItem(int index012, int indexInList) override
    {
        return stars[index012].at(static_cast<std::size_t>(indexInList));
    }

private:
    void publish(int i, const std::string& what, Telk::AlignmentType_::E type)
    {
        calculations.push_back(what + " type " + std::to_string(static_cast<int>(type)));
        rows_[i].clear();
        for (const Telk::AlignStar& s : stars[i]) {
            Telk::AstroListUIItem row;
            row.a = s.name;
            rows_[i].push_back(row);
        }
    }
    std::vector<Telk::AstroListUIItem> rows_[3];
};

// Records each alignment sample with its step; `onAdd` runs first (the test
// notes what else happened by then).
class RecordingSyncManager : public Telk::ISyncManager {
public:
    struct Added {
        Telk::AlignSamplePair pair;
        unsigned step;
    };
    std::function<void()> onAdd;
    bool answer = true;
    Telk::AlignOutcome_::E outcome = Telk::AlignOutcome_::Ok;

    std::vector<Added> added()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return added_;
    }
    bool addAlign(const Telk::AlignSamplePair& pair, unsigned count) override
    {
        if (onAdd)
            onAdd();
        std::lock_guard<std::mutex> lock(mutex_);
        added_.push_back({pair, count});
        return answer;
    }
    bool addSyncTo(const Telk::AlignSamplePair&) override { return false; }
    void removeSample(std::size_t) override {}
    void removeLastSample() override {}
    void clearSamples() override {}
    void changeAlign() override {}
    bool updateSamples(std::function<void(Telk::SyncSamples&)>) override { return false; }
    std::vector<std::size_t> findSamplesIndexs(const std::string&) override { return {}; }
    Telk::AlignOutcome_::E lastAlignOutcome() const override { return outcome; }

private:
    std::mutex mutex_;
    std::vector<Added> added_;
};

// The model in force as far as the procedures read it: its star count and
// polar-axis errors; resets are counted.
class ScriptedAlignmentData : public Telk::IAlignmentDataContainer {
public:
    int starCount = 0;
    std::pair<double, double> mazMel{0.0, 0.0};
    std::atomic<int> resetsKeepingChNp{0};

    bool hasAlignmentData() override { return starCount > 0; }
    Telk::ALIGNMENT_DATA alignmentData() override { throw std::logic_error("Read null Nullable"); }
    Telk::SyncSamples syncSamples() override { return samples_; }
    void setAlignmentData(const Telk::ALIGNMENT_DATA*, Telk::SyncSamples&&) override {}
    void reset() override {}
    void resetKeepingChNp() override { ++resetsKeepingChNp; }
    int alignedStarCount() override { return starCount; }
    double idAmin() override { return 0; }
    double chAmin() override { return 0; }
    double npAmin() override { return 0; }
    double melAmin() override { return 0; }
    double mazAmin() override { return 0; }
    double tiltAmin() override { return 0; }
    void setChAmin(double) override {}
    void setNpAmin(double) override {}
    std::pair<double, double> calculateMelMaz() override { return mazMel; }
    std::vector<Telk::AstroListUIItem> syncSamples_UI() override { return {}; }
    bool tadIdentityMatchesCurrent(const Telk::TransportAlignmentData&) override { return false; }
    void loadTad(const Telk::TransportAlignmentData&) override {}
    Telk::TransportAlignmentData getTad() override { return {}; }
    Telk::TransportAlignmentData getAnyTad() override { return {}; }

private:
    Telk::SyncSamples samples_;
};

}  // namespace aligntest
