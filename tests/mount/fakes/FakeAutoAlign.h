#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mount/sensor/IBlockingAzAltSensor.h"
#include "mount/tasks/IAutoAlignSampleSource.h"
#include "mount/tasks/ITaskAzTracker.h"
#include "pointing/alignment/ISyncManager.h"
#include "pointing/store/IAlignmentDataContainer.h"

namespace Telk::MountTest {

// Stand-ins for what the camera auto-alignment works with: the model store
// and the sync manager that fills it, the alt-az tracker, the sample
// source and the device's orientation. Single-threaded: the task calls them
// on its own thread.

// The current model and its samples, as the sync manager leaves them.
class FakeAlignmentStore : public IAlignmentDataContainer {
public:
    Nullable<ALIGNMENT_DATA> model;
    SyncSamples samples;
    int sets = 0;

    bool hasAlignmentData() override { return model.hasValue(); }
    ALIGNMENT_DATA alignmentData() override { return model.value(); }
    SyncSamples syncSamples() override { return samples; }
    void setAlignmentData(const ALIGNMENT_DATA* ad, SyncSamples&& s) override
    {
        ++sets;
        model = ad ? Nullable<ALIGNMENT_DATA>(*ad) : Nullable<ALIGNMENT_DATA>();
        samples = std::move(s);
    }
    void reset() override {}
    void resetKeepingChNp() override {}
    int alignedStarCount() override { return 0; }
    double idAmin() override { return 0.0; }
    double chAmin() override { return 0.0; }
    double npAmin() override { return 0.0; }
    double melAmin() override { return 0.0; }
    double mazAmin() override { return 0.0; }
    double tiltAmin() override { return 0.0; }
    void setChAmin(double) override {}
    void setNpAmin(double) override {}
    std::pair<double, double> calculateMelMaz() override { return {0.0, 0.0}; }
    std::vector<AstroListUIItem> syncSamples_UI() override { return {}; }
    bool tadIdentityMatchesCurrent(const TransportAlignmentData&) override { return false; }
    void loadTad(const TransportAlignmentData&) override {}
    TransportAlignmentData getTad() override { return {}; }
    TransportAlignmentData getAnyTad() override { return {}; }
};

// Keeps samples in the store; every sync fits a new model (marked by its
// sample count in `quality`).
class FakeSyncManager : public ISyncManager {
public:
    explicit FakeSyncManager(std::shared_ptr<FakeAlignmentStore> store) : store_(std::move(store)) {}
    int clears = 0;
    // Samples the pointing model refuses as too near the pole.
    std::function<bool(const AlignSamplePair&)> refuses;

    AlignOutcome_::E tryAddSyncTo(const AlignSamplePair& pair) override
    {
        if (refuses && refuses(pair))
            return AlignOutcome_::NearPole;
        return addSyncTo(pair) ? AlignOutcome_::Ok : AlignOutcome_::NoSolution;
    }

    bool addSyncTo(const AlignSamplePair& pair) override
    {
        SyncSamples s = store_->samples;
        s.samples.push_back(pair);
        ALIGNMENT_DATA fitted;
        fitted.quality = static_cast<std::int32_t>(s.samples.size());
        store_->setAlignmentData(&fitted, std::move(s));
        return true;
    }
    bool addAlign(const AlignSamplePair& pair, unsigned) override { return addSyncTo(pair); }
    void removeSample(std::size_t) override {}
    void removeLastSample() override {}
    void clearSamples() override
    {
        ++clears;
        store_->setAlignmentData(nullptr, SyncSamples());
    }
    void changeAlign() override {}
    bool updateSamples(std::function<void(SyncSamples&)>) override { return false; }
    std::vector<std::size_t> findSamplesIndexs(const std::string&) override { return {}; }

private:
    std::shared_ptr<FakeAlignmentStore> store_;
};

// Records what the task asks of its tracker; a run "ends" as soon as it is
// asked to.
class FakeAzTracker : public ITaskAzTracker {
public:
    std::vector<std::string> calls;
    std::vector<U_ASTRO_COORD> pointedAt;

    void pointAndTrackAsync(U_ASTRO_COORD azAlt) override
    {
        calls.push_back("point");
        pointedAt.push_back(azAlt);
    }
    void trackAsync() override { calls.push_back("track"); }
    void relinquishControl() override { calls.push_back("relinquish"); }
    bool isTracking() const override { return false; }
};

// Solves every request with the hint itself (the mount points exactly
// where it was sent) unless results are queued; a queued failure answers
// that request with it. Hints are recorded.
class ScriptedSampleSource : public IAutoAlignSampleSource {
public:
    std::vector<AstroCoord> hints;
    std::deque<CmdRetType_::E> results;
    // With holdAnswers the answer waits in `later` until the test calls it.
    bool holdAnswers = false;
    Answer later;
    int cancels = 0;

    void solveNear(const AstroCoord& hint, Answer answer) override
    {
        hints.push_back(hint);
        CmdRetType_::E r = CmdRetType_::Ok;
        if (!results.empty()) {
            r = results.front();
            results.pop_front();
        }
        const CmdResp<AstroCoord> reply = r == CmdRetType_::Ok ? CmdResp<AstroCoord>::ok(hint) : CmdResp<AstroCoord>(r);
        if (holdAnswers) {
            later = answer;
            return;
        }
        answer(reply);
    }
    void cancel() override { ++cancels; }
};

class FakeBlockingSensor : public IBlockingAzAltSensor {
public:
    Nullable<double> azDeg;
    Nullable<double> altDeg;
    Nullable<double> readAzDeg() override { return azDeg; }
    Nullable<double> readAltDeg() override { return altDeg; }
};

}  // namespace Telk::MountTest
