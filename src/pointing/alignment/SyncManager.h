#pragma once

#include <atomic>
#include <cmath>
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
//
// A correction sample holds the axis offset at the place it was taken, and
// the corrections apply that offset as it stands wherever the sample
// reaches. Near the pole of axis 1 (the celestial pole of an equatorial
// mount, the zenith of an altazimuth one) an offset of axis 1 stands for
// almost no motion on the sky, so any reading error there (a centring, a
// round trip of the reported place, a step of the encoder) gives an
// arbitrary axis-1 offset, which elsewhere turns the mount by as much. Such
// a sync is refused, and such samples already stored (a mount's data from
// before, a model taken from another copy, an alignment star that a later
// alignment leaves out) add no correction.
//
// A sync where stored samples ask for another correction (a star synced on
// or aligned on before, reached again and centred anew) replaces them: the
// newest centring is the better measurement, and two corrections that
// contradict each other at one place cannot both hold.
class SyncManager : public ISyncManager {
    Q_OBJECT
    Q_PROPERTY(int minimumQuality READ minimumQuality WRITE setMinimumQuality NOTIFY valueChanged)
public:
    SyncManager(std::shared_ptr<PaeSampleList> paeSamples, std::shared_ptr<IAligner> aligner,
                std::shared_ptr<IAlignment> alignment, std::shared_ptr<IAlignmentDataContainer> container,
                std::shared_ptr<IAlignIterator> iterator, std::shared_ptr<IAstroCalc> astroCalc,
                QObject* parent = nullptr);
    ~SyncManager() override;

    // Within this of the pole of axis 1 a sample gives no usable axis-1
    // offset: 15 deg, where an axis-1 offset moves the sky 4 times less than
    // on the equator (the alignment stars' and the automatic alignment's
    // keep-out alike).
    static constexpr double kPoleGuardRad = 15.0 * M_PI / 180.0;

    bool addSyncTo(const AlignSamplePair& pair) override;
    bool addAlign(const AlignSamplePair& pair, unsigned count) override;
    AlignOutcome_::E tryAddSyncTo(const AlignSamplePair& pair) override;
    AlignOutcome_::E tryAddAlign(const AlignSamplePair& pair, unsigned count) override;
    void removeSample(std::size_t index) override;
    void removeLastSample() override;
    void clearSamples() override;
    void changeAlign() override;
    bool updateSamples(std::function<void(SyncSamples&)> edit) override;
    std::vector<std::size_t> findSamplesIndexs(const std::string& name) override;
    AlignOutcome_::E lastAlignOutcome() const override { return lastOutcome_.load(); }

    int minimumQuality();
    Q_INVOKABLE void setMinimumQuality(int q);

signals:
    void valueChanged();

private:
    AlignOutcome_::E add_internal(const AlignSamplePair& pair, Nullable<unsigned> count);
    // keepModel: the stored record stays. appendLast: the samples are the
    // stored ones and one more, whose correction alone is appended.
    AlignOutcome_::E apply(SyncSamples&& samples, bool keepModel, bool appendLast = false);
    void update_paeSampleList(bool appendLast);
    PaeSample toPaeSample(const AlignSamplePair& pair, bool isAlign);
    // Whether the corrections can take an offset from the sample: finite,
    // and away from the pole of axis 1 both as read and as the model puts
    // the sky position.
    bool correctable(const AlignSamplePair& pair);
    // Whether sample i is one of the correction samples.
    bool correcting(const SyncSamples& s, std::size_t i);
    // Why a sync cannot be taken, Ok when it can.
    AlignOutcome_::E syncRefusal(const AlignSamplePair& pair);
    // Takes out of the copy every correction sample whose correction the
    // sync contradicts; how many.
    std::size_t dropContradicted(const AlignSamplePair& pair, SyncSamples& s);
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
    std::atomic<AlignOutcome_::E> lastOutcome_{AlignOutcome_::Ok};
    CallbackList<void()>::Handle storeHandle_ = 0;
};

}  // namespace Telk
