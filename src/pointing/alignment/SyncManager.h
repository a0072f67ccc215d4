#pragma once

#include <memory>
#include <mutex>

#include "astro/coords/IAstroCalc.h"
#include "core/threads/CallbackList.h"
#include "core/values/Nullable.h"
#include "pointing/alignment/IAligner.h"
#include "pointing/alignment/IAlignIterator.h"
#include "pointing/alignment/ISyncManager.h"
#include "pointing/corrections/PaeSampleList.h"
#include "pointing/model/IAlignment.h"
#include "pointing/store/IAlignmentDataContainer.h"

namespace Telk {

// The samples live in the current-alignment store: every operation copies
// them, edits the copy and writes it back with the refitted model. The
// correction samples and the star iteration follow every change of the
// store, including those made elsewhere. The pages, the text and one-letter
// servers, the auto-alignment task and the procedures' workers call it:
// operations are taken one at a time, each from its copy to the write-back
// (a solve takes milliseconds; no mount is read meanwhile).
class SyncManager : public ISyncManager {
    Q_OBJECT
    Q_PROPERTY(int minimumQuality READ minimumQuality WRITE setMinimumQuality NOTIFY valueChanged)
public:
    SyncManager(std::shared_ptr<PaeSampleList> paeSamples, std::shared_ptr<IAligner> aligner,
                std::shared_ptr<IAlignment> alignment, std::shared_ptr<IAlignmentDataContainer> container,
                std::shared_ptr<IAlignIterator> iterator, std::shared_ptr<IAstroCalc> astroCalc,
                QObject* parent = nullptr);
    ~SyncManager() override;

    bool addSyncTo(const AlignSamplePair& pair) override;
    bool addAlign(const AlignSamplePair& pair, unsigned count) override;
    void removeSample(std::size_t index) override;
    void removeLastSample() override;
    void clearSamples() override;
    void changeAlign() override;
    bool updateSamples(std::function<void(SyncSamples&)> edit) override;
    std::vector<std::size_t> findSamplesIndexs(const std::string& name) override;
    AlignOutcome_::E lastAlignOutcome() const override { return aligner_->lastOutcome(); }

    int minimumQuality();
    Q_INVOKABLE void setMinimumQuality(int q);

signals:
    void valueChanged();

private:
    bool add_internal(const AlignSamplePair& pair, Nullable<unsigned> count);
    bool apply(SyncSamples&& samples, bool keepModel);
    void update_paeSampleList(bool appendLast);
    PaeSample toPaeSample(const AlignSamplePair& pair, bool isAlign);
    void update_alignIterator(const std::vector<AlignSamplePair>& samples, const std::vector<std::size_t>* preset);
    std::vector<std::size_t> findAlignIndexes(const std::vector<AlignSamplePair>& samples);
    void storeWhileBusy(const ALIGNMENT_DATA* ad, SyncSamples&& samples);
    void onStoreChanged();

    std::shared_ptr<PaeSampleList> paeSamples_;
    std::shared_ptr<IAligner> aligner_;
    std::shared_ptr<IAlignment> alignment_;
    std::shared_ptr<IAlignmentDataContainer> container_;
    std::shared_ptr<IAlignIterator> iterator_;
    std::shared_ptr<IAstroCalc> astroCalc_;
    // Recursive: the store's change notice comes back on the same thread.
    std::recursive_mutex mutex_;
    bool busy_ = false;
    CallbackList<void()>::Handle storeHandle_ = 0;
};

}  // namespace Telk
