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

    // A sync: the samples choose the alignment anew; false when the solver
    // refuses the choice (nothing is stored then).
    virtual bool addSyncTo(const AlignSamplePair& pair) = 0;
    // An alignment step: the last `count` samples form the alignment.
    virtual bool addAlign(const AlignSamplePair& pair, unsigned count) = 0;
    Q_INVOKABLE virtual void removeSample(std::size_t index) = 0;
    virtual void removeLastSample() = 0;
    virtual void clearSamples() = 0;
    // The next acceptable star choice ("Next").
    Q_INVOKABLE virtual void changeAlign() = 0;
    // Edits the samples, then refits with the stored alignment indexes.
    virtual bool updateSamples(std::function<void(SyncSamples&)> edit) = 0;
    // Indexes of the samples of that name, ascending.
    virtual std::vector<std::size_t> findSamplesIndexs(const std::string& name) = 0;
    // Why the last refit gave no model (Ok after one that did, and where no
    // reason is known).
    virtual AlignOutcome_::E lastAlignOutcome() const { return AlignOutcome_::Ok; }
};

}  // namespace Telk
