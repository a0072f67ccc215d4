#pragma once

#include <QObject>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "pointing/alignment/AlignOutcome.h"
#include "pointing/model/AlignSamplePair.h"
#include "pointing/model/SyncSamples.h"

namespace Telk {

// Keeps the alignment and sync samples (in the current-alignment store),
// chooses the stars that form the alignment, refits the model from them and
// turns every other sample into a correction sample.
class ISyncManager : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~ISyncManager() override = default;

    // A sync: it replaces the stored samples that ask for another
    // correction where it stands, and the samples choose the alignment
    // anew; false when the sample is refused (nothing is stored then): one
    // the corrections cannot use, or a choice the solver refuses.
    virtual bool addSyncTo(const AlignSamplePair& pair) = 0;
    // An alignment step: the last `count` samples form the alignment.
    virtual bool addAlign(const AlignSamplePair& pair, unsigned count) = 0;
    // The same two, saying why a refused sample was refused (Ok when it was
    // taken). A manager that knows no more than addSyncTo and addAlign tell
    // answers with lastAlignOutcome().
    virtual AlignOutcome_::E tryAddSyncTo(const AlignSamplePair& pair)
    {
        return addSyncTo(pair) ? AlignOutcome_::Ok : refusal(lastAlignOutcome());
    }
    virtual AlignOutcome_::E tryAddAlign(const AlignSamplePair& pair, unsigned count)
    {
        return addAlign(pair, count) ? AlignOutcome_::Ok : refusal(lastAlignOutcome());
    }
    Q_INVOKABLE virtual void removeSample(std::size_t index) = 0;
    virtual void removeLastSample() = 0;
    virtual void clearSamples() = 0;
    // The next acceptable star choice ("Next").
    Q_INVOKABLE virtual void changeAlign() = 0;
    // Edits the samples, then refits with the stored alignment indexes.
    virtual bool updateSamples(std::function<void(SyncSamples&)> edit) = 0;
    // Indexes of the samples of that name, ascending.
    virtual std::vector<std::size_t> findSamplesIndexs(const std::string& name) = 0;
    // Why the last sample or refit was refused (Ok after one that was
    // taken, and where no reason is known).
    virtual AlignOutcome_::E lastAlignOutcome() const { return AlignOutcome_::Ok; }

private:
    // A refusal whose reason is not known reads as a failed solve.
    static AlignOutcome_::E refusal(AlignOutcome_::E known)
    {
        return known == AlignOutcome_::Ok ? AlignOutcome_::NoSolution : known;
    }
};

}  // namespace Telk
