/*
 * Keeps the sync and alignment samples and the model refitted from them. Each public operation
 * takes the lock, copies the stored samples, edits the copy and hands it to apply. apply either
 * solves a model from the chosen alignment stars or keeps the stored one, writes model and samples
 * back through storeWhileBusy, and then rebuilds or extends the correction sample list. The
 * store's change notice runs onStoreChanged, which does the same rebuild and resets the star
 * iterator, except while busy_ marks this object's own write. findAlignIndexes asks the iterator
 * for the alignment stars, and lastOutcome_ keeps the result of the last add or solve.
 */
#include "pointing/alignment/SyncManager.h"

#include <algorithm>

#include "core/log/MzLog.h"
#include "core/math/Angles.h"

namespace Telk {

namespace {

// Takes the sample out of the copy, the other alignment indexes kept on
// their samples; true when it was one of the alignment stars.
bool eraseSample(SyncSamples& s, std::size_t index)
{
    // Read before the erase, while index still names the sample.
    const bool wasAlign = s.isAlignIndex(index);
    s.samples.erase(s.samples.begin() + static_cast<std::ptrdiff_t>(index));
    // The erased index leaves the list, and the ones above it move down by one. Example: indexes
    // {1, 3, 4} with sample 3 erased become {1, 4}, then {1, 3}.
    s.alignIndexes.erase(std::remove(s.alignIndexes.begin(), s.alignIndexes.end(), index), s.alignIndexes.end());
    for (std::size_t& ix : s.alignIndexes)
        if (ix > index)
            --ix;
    return wasAlign;
}

// Two correction samples whose offsets differ by more than they stand
// apart cannot both hold: between them the corrected axes would fold back
// (one corrected position for two readings), which no correction follows
// and no Go-To can be inverted through. At one place, offsets within an
// arcsecond agree.
bool contradict(const PaeSample& a, const PaeSample& b)
{
    // One arcsecond in radians.
    constexpr double kAgreeRad = M_PI / 180.0 / 3600.0;
    // The axis-1 difference is wrapped into (-pi, pi], so samples on either side of the 0/2pi seam
    // count as close. Example: 10' apart with offsets 12' apart gives 12' > 10' + 1", so they
    // contradict.
    const double apart = std::hypot(NormalizedRadPI_PI(a.x - b.x), a.y - b.y);
    const double differ = std::hypot(a.d1 - b.d1, a.d2 - b.d2);
    return differ > apart + kAgreeRad;
}

}  // namespace

SyncManager::SyncManager(std::shared_ptr<PaeSampleList> paeSamples, std::shared_ptr<IAligner> aligner,
                         std::shared_ptr<IAlignment> alignment, std::shared_ptr<IAlignmentDataContainer> container,
                         std::shared_ptr<IAlignIterator> iterator, std::shared_ptr<IAstroCalc> astroCalc,
                         QObject* parent)
    : ISyncManager(parent),
      paeSamples_(std::move(paeSamples)),
      aligner_(std::move(aligner)),
      alignment_(std::move(alignment)),
      container_(std::move(container)),
      iterator_(std::move(iterator)),
      astroCalc_(std::move(astroCalc))
{
    // The notice captures this, so the destructor must unhook it before the object goes.
    storeHandle_ = container_->changed.append([this] { onStoreChanged(); });
}

SyncManager::~SyncManager() { container_->changed.remove(storeHandle_); }

bool SyncManager::addSyncTo(const AlignSamplePair& pair) { return tryAddSyncTo(pair) == AlignOutcome_::Ok; }

bool SyncManager::addAlign(const AlignSamplePair& pair, unsigned count)
{
    return tryAddAlign(pair, count) == AlignOutcome_::Ok;
}

AlignOutcome_::E SyncManager::tryAddSyncTo(const AlignSamplePair& pair) { return add_internal(pair, {}); }

AlignOutcome_::E SyncManager::tryAddAlign(const AlignSamplePair& pair, unsigned count)
{
    return add_internal(pair, count);
}

AlignOutcome_::E SyncManager::add_internal(const AlignSamplePair& pair, Nullable<unsigned> count)
{
    // Recursive: the store's change notice comes back into onStoreChanged on this thread while the
    // lock is held.
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    SyncSamples s = container_->syncSamples();
    // An alignment star's sky position and reading are the solver's to
    // judge; a sync's are judged here first, since most syncs become
    // correction samples.
    std::size_t replaced = 0;
    // An empty count marks a sync, and a set one an alignment of the last count samples.
    if (!count) {
        const AlignOutcome_::E why = syncRefusal(pair);
        if (why != AlignOutcome_::Ok) {
            MzLog("%s: sample refused: %s", "addSyncTo", alignOutcomeText(why));
            lastOutcome_.store(why);
            return why;
        }
        // Samples here that ask for another correction give way: the
        // newest centring is the better measurement.
        replaced = dropContradicted(pair, s);
    }
    s.samples.push_back(pair);
    bool keepModel = false;
    if (count) {
        // The count is clamped to the samples held. Example: 5 samples and count 3 give alignment
        // indexes 2, 3, 4. A count of 0 leaves no alignment star, so apply stores the samples with
        // no model.
        const std::size_t n = std::min<std::size_t>(count.value(), s.samples.size());
        s.alignIndexes.clear();
        for (std::size_t i = s.samples.size() - n; i < s.samples.size(); ++i)
            s.alignIndexes.push_back(i);
    } else {
        // When the iterator offers no star set, the stored model is kept. The correction list is
        // extended only if nothing was dropped, since otherwise it would still carry the dropped
        // samples' corrections.
        s.alignIndexes = findAlignIndexes(s.samples);
        keepModel = s.alignIndexes.empty();
    }
    // Kept model and samples: the new sample's correction is appended to
    // the others. Samples taken out: the corrections are rebuilt.
    const AlignOutcome_::E done = apply(std::move(s), keepModel, keepModel && replaced == 0);
    if (done == AlignOutcome_::Ok && replaced > 0)
        MzLog("%s: replaces %zu earlier sample(s) at the same place", "addSyncTo", replaced);
    return done;
}

bool SyncManager::correctable(const AlignSamplePair& pair)
{
    if (!pair.isFinite())
        return false;
    const auto nearPole = [](double axis2) {
        // asin(sin a) folds axis 2 into [-pi/2, pi/2], and its distance from the pole is pi/2
        // minus its size. Example: 80 deg and 100 deg both fold to 80 deg, which is 10 deg from
        // the pole, less than 15, so both count as near.
        return std::fabs(M_PI / 2 - std::fabs(std::asin(std::sin(axis2)))) < kPoleGuardRad;
    };
    return !nearPole(pair.axis.coord2)
        && !nearPole(alignment_->toMAAligned_Template(pair.observed, pair.axis).coord2);
}

bool SyncManager::correcting(const SyncSamples& s, std::size_t i)
{
    // An alignment star is where the model is exact (no offset); any other
    // sample gives its offset only where the corrections can use it.
    return s.isAlignIndex(i) ? s.samples[i].isFinite() : correctable(s.samples[i]);
}

AlignOutcome_::E SyncManager::syncRefusal(const AlignSamplePair& pair)
{
    // The order matters: the pole test calls the model, so a missing model is caught before it.
    if (!pair.isFinite())
        return AlignOutcome_::NonFiniteReading;
    // Without a model the sky position cannot be put on the axes.
    if (!container_->hasAlignmentData())
        return AlignOutcome_::NoModel;
    if (!correctable(pair))
        return AlignOutcome_::NearPole;
    return AlignOutcome_::Ok;
}

std::size_t SyncManager::dropContradicted(const AlignSamplePair& pair, SyncSamples& s)
{
    // The sync's own correction, computed once with the current model.
    const PaeSample mine = toPaeSample(pair, false);
    std::size_t dropped = 0;
    // From the last: erasing a sample moves none below it.
    for (std::size_t i = s.samples.size(); i-- > 0;) {
        if (correcting(s, i) && contradict(mine, toPaeSample(s.samples[i], s.isAlignIndex(i)))) {
            eraseSample(s, i);
            ++dropped;
        }
    }
    return dropped;
}

// While busy_ is set, the store's notice skips its rebuild, because apply rebuilds afterwards and
// may only append.
void SyncManager::storeWhileBusy(const ALIGNMENT_DATA* ad, SyncSamples&& samples)
{
    busy_ = true;
    try {
        container_->setAlignmentData(ad, std::move(samples));
    } catch (...) {
        // Cleared on failure too, or every later notice from the store would be ignored.
        busy_ = false;
        throw;
    }
    busy_ = false;
}

AlignOutcome_::E SyncManager::apply(SyncSamples&& s, bool keepModel, bool appendLast)
{
    Nullable<ALIGNMENT_DATA> record;
    AlignOutcome_::E why = AlignOutcome_::Ok;
    if (keepModel) {
        // A sync before any model exists has nothing to keep: refused.
        if (!container_->hasAlignmentData()) {
            MzLog("%s: no model to keep", "apply");
            lastOutcome_.store(AlignOutcome_::NoModel);
            return AlignOutcome_::NoModel;
        }
        record = container_->alignmentData();
    } else {
        const std::vector<AlignSamplePair> list = s.alignList();
        switch (list.size()) {
        // No alignment star: the samples are stored with no model, and the correction list is
        // rebuilt from them.
        case 0:
            storeWhileBusy(nullptr, std::move(s));
            update_paeSampleList(false);
            lastOutcome_.store(AlignOutcome_::Ok);
            return AlignOutcome_::Ok;
        case 1:
            record = aligner_->align1(list[0]);
            break;
        case 2:
            record = aligner_->align2(list[0], list[1]);
            break;
        case 3:
            record = aligner_->align3(list[0], list[1], list[2]);
            break;
        default:
            break;
        }
        // Solves are taken one at a time here: the solver's reason is this
        // solve's.
        why = record ? AlignOutcome_::Ok : aligner_->lastOutcome();
        if (!record && why == AlignOutcome_::Ok)
            why = AlignOutcome_::NoSolution;
    }
    lastOutcome_.store(why);
    // On a failed solve nothing is written, and the store keeps its previous model and samples.
    if (!record) {
        MzLog("%s: passing to aligner failed", "apply");
        return why;
    }
    storeWhileBusy(&record.value(), std::move(s));
    // Runs after the write, so the list is built from what the store now holds.
    update_paeSampleList(appendLast);
    return AlignOutcome_::Ok;
}

PaeSample SyncManager::toPaeSample(const AlignSamplePair& pair, bool isAlign)
{
    PaeSample p;
    p.x = pair.axis.coord1;
    p.y = pair.axis.coord2;
    if (!isAlign) {
        // The offset is where the model sends the sky position, minus where the mount read it.
        // Alignment stars leave d1 and d2 at PaeSample's defaults.
        const U_ASTRO_COORD m = alignment_->toMAAligned_Template(pair.observed, pair.axis);
        p.d1 = m.coord1 - pair.axis.coord1;
        p.d2 = m.coord2 - pair.axis.coord2;
    }
    return p;
}

void SyncManager::update_paeSampleList(bool appendLast)
{
    const SyncSamples s = container_->syncSamples();
    if (appendLast) {
        // Only the newest sample is added, and only if it can carry a correction.
        if (!s.samples.empty() && correctable(s.samples.back()))
            paeSamples_->push_back(toPaeSample(s.samples.back(), false));
        return;
    }
    std::vector<PaeSample> all;
    all.reserve(s.samples.size());
    for (std::size_t i = 0; i < s.samples.size(); ++i)
        if (correcting(s, i))
            all.push_back(toPaeSample(s.samples[i], s.isAlignIndex(i)));
    paeSamples_->write(std::move(all));
}

void SyncManager::update_alignIterator(const std::vector<AlignSamplePair>& samples,
                                       const std::vector<std::size_t>* preset)
{
    std::vector<AlignStar_Ground> stars;
    stars.reserve(samples.size());
    // Each star is given by its observed hour angle and declination and by its azimuth and
    // altitude from astroCalc_.
    for (const AlignSamplePair& s : samples) {
        const U_ASTRO_COORD azAlt = astroCalc_->haDecToAzAlt(s.observed);
        stars.push_back({s.observed.coord1, s.observed.coord2, azAlt.coord1, azAlt.coord2});
    }
    iterator_->reset(stars, preset);
}

std::vector<std::size_t> SyncManager::findAlignIndexes(const std::vector<AlignSamplePair>& samples)
{
    update_alignIterator(samples, nullptr);
    // After a fresh reset, the first step yields the first acceptable set of stars.
    iterator_->next();
    return iterator_->values();
}

void SyncManager::removeSample(std::size_t index)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    SyncSamples s = container_->syncSamples();
    if (index >= s.samples.size())
        return;
    // Only when an alignment star was removed is a new star set sought. Otherwise the shifted
    // indexes stand, and the model is solved again from them.
    if (eraseSample(s, index))
        s.alignIndexes = findAlignIndexes(s.samples);
    apply(std::move(s), false);
}

void SyncManager::removeLastSample()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    const std::size_t n = container_->syncSamples().samples.size();
    if (n > 0)
        removeSample(n - 1);
}

void SyncManager::clearSamples()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // An empty set reaches the no-star case, so the model is cleared as well.
    apply(SyncSamples(), false);
}

void SyncManager::changeAlign()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (!container_->hasAlignmentData())
        return;
    SyncSamples s = container_->syncSamples();
    // Steps to the iterator's next star set, and starts from the first one again once it runs out.
    if (iterator_->next())
        s.alignIndexes = iterator_->values();
    else
        s.alignIndexes = findAlignIndexes(s.samples);
    apply(std::move(s), false);
}

bool SyncManager::updateSamples(std::function<void(SyncSamples&)> edit)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    SyncSamples s = container_->syncSamples();
    // The edit works on the copy; the model is always solved again from the edited samples.
    edit(s);
    return apply(std::move(s), false) == AlignOutcome_::Ok;
}

std::vector<std::size_t> SyncManager::findSamplesIndexs(const std::string& name)
{
    std::vector<std::size_t> out;
    // Not locked: it reads one copy of the stored samples.
    const std::vector<AlignSamplePair> samples = container_->syncSamples().samples;
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (samples[i].name == name)
            out.push_back(i);
    return out;
}

int SyncManager::minimumQuality()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return iterator_->minimumQuality();
}

void SyncManager::setMinimumQuality(int q)
{
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        // An unchanged value returns with no refit and no signal.
        if (iterator_->minimumQuality() == q)
            return;
        iterator_->setMinimumQuality(static_cast<std::int8_t>(q));
        // A new threshold can change which stars qualify, so an existing model is solved again.
        if (container_->hasAlignmentData()) {
            SyncSamples s = container_->syncSamples();
            s.alignIndexes = findAlignIndexes(s.samples);
            apply(std::move(s), false);
        }
    }
    // Emitted after the lock is released.
    emit valueChanged();
}

void SyncManager::onStoreChanged()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (busy_)
        return;
    // Changes made elsewhere arrive here. The iterator is preset with the stored alignment indexes
    // so that changeAlign continues from them.
    update_paeSampleList(false);
    if (iterator_) {
        const SyncSamples s = container_->syncSamples();
        update_alignIterator(s.samples, &s.alignIndexes);
    }
}

}  // namespace Telk
