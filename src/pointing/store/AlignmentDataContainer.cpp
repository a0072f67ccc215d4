/*
 * Keeps the pointing model in the shared holder and its sync samples in samples_, writes both
 * through to the per-mount store, and reacts to mount adoption, undone take-overs and location
 * moves. Public writers take writeMutex_, work through the _locked and _noPersist helpers, and
 * persist via getTad. They release the lock before fireChanged notifies the alignment, the changed
 * callbacks and valueChanged. stateMutex_ is held only while model and samples are copied
 * together. onMountChanged saves what was in force in beforeMountChange_ so that onMountRestored
 * can put it back.
 */
#include "pointing/store/AlignmentDataContainer.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/log/MzLog.h"
#include "pointing/model/DefaultAlignmentData.h"

namespace Telk {

namespace {

// This is twice the mean Earth radius: the haversine distance is 2R·asin(√h), so asin is
// multiplied by this value directly.
constexpr double kEarthDiameterMeter = 12742017.5428;

double radToAmin(double rad) { return rad / M_PI * 180.0 * 60.0; }
double aminToRad(double amin) { return amin / 60.0 / 180.0 * M_PI; }

}  // namespace

AlignmentDataContainer::AlignmentDataContainer(std::shared_ptr<ILocation> location,
                                               std::shared_ptr<IPerMountData> perMountData,
                                               std::shared_ptr<AlignmentModelHolder> model,
                                               std::shared_ptr<IAlignment> alignment,
                                               std::shared_ptr<IShortMessageSink> messages,
                                               std::shared_ptr<IAstroCalc> astroCalc,
                                               std::shared_ptr<IAstroFormat> astroFormat, QObject* parent)
    : IAlignmentDataContainer(parent),
      location_(std::move(location)),
      perMountData_(std::move(perMountData)),
      model_(std::move(model)),
      alignment_(std::move(alignment)),
      messages_(std::move(messages)),
      astroCalc_(std::move(astroCalc)),
      astroFormat_(std::move(astroFormat))
{
    // Each listener captures this; the destructor removes all three handles so that no callback
    // reaches a destroyed container.
    locationHandle_ = location_->locationChanged.append([this] { onLocationChanged(); });
    mountHandle_ = perMountData_->mountChanged.append([this] { onMountChanged(); });
    restoredHandle_ = perMountData_->mountRestored.append([this] { onMountRestored(); });
}

AlignmentDataContainer::~AlignmentDataContainer()
{
    location_->locationChanged.remove(locationHandle_);
    perMountData_->mountChanged.remove(mountHandle_);
    perMountData_->mountRestored.remove(restoredHandle_);
}

bool AlignmentDataContainer::hasAlignmentData() { return model_->hasValue(); }

ALIGNMENT_DATA AlignmentDataContainer::alignmentData() { return model_->value(); }

SyncSamples AlignmentDataContainer::syncSamples()
{
    std::lock_guard<std::mutex> lock(stateMutex_);
    return samples_;
}

// --- setting and persisting ---

void AlignmentDataContainer::set_noPersist(const CLocation* location, const ALIGNMENT_DATA* ad,
                                           SyncSamples&& samples)
{
    if (location) {
        // The flag stays true while setLocation runs, so if that sets off locationChanged on this
        // thread, onLocationChanged returns without replacing the model being loaded.
        settingLocation_ = true;
        location_->setLocation(*location);
        settingLocation_ = false;
    }
    // A null ad gives the default model of the adopted mount's mode at the location just set.
    const ALIGNMENT_DATA model = ad ? *ad : makeDefaultAd_fromCurrentId();
    SyncSamples old;
    {
        std::lock_guard<std::mutex> lock(stateMutex_);
        model_->set(model);
        // The previous samples go into old, so they are destroyed at the end of the function,
        // after stateMutex_ is released.
        old = std::exchange(samples_, std::move(samples));
    }
}

bool AlignmentDataContainer::store_locked(const ALIGNMENT_DATA* ad, SyncSamples&& samples)
{
    // A null ad skips the check, and set_noPersist then substitutes the default model.
    if (ad && !ad->isFinite()) {
        MzLog("Alignment model refused: a number of it is not finite");
        return false;
    }
    set_noPersist(nullptr, ad, std::move(samples));
    // getTad rereads model and samples under stateMutex_, so the stored record matches what
    // set_noPersist just put in force.
    persist(getTad());
    return true;
}

void AlignmentDataContainer::persist(const TransportAlignmentData& tad) { perMountData_->setAlignmentData(tad); }

void AlignmentDataContainer::fireChanged()
{
    alignment_->alignmentChanged();
    changed();
    emit valueChanged();
}

void AlignmentDataContainer::setAlignmentData(const ALIGNMENT_DATA* ad, SyncSamples&& samples)
{
    bool stored = false;
    {
        std::lock_guard<std::recursive_mutex> write(writeMutex_);
        // The lock is released before fireChanged so that listeners may call back into any writer;
        // a refused model fires nothing.
        stored = store_locked(ad, std::move(samples));
    }
    if (stored)
        fireChanged();
}

TransportAlignmentData AlignmentDataContainer::makeTad_fromCurrentId(const ALIGNMENT_DATA& ad, SyncSamples samples)
{
    TransportAlignmentData tad;
    tad.identity = perMountData_->mountIdentity();
    tad.alignmentData = ad;
    tad.location = location_->location();
    tad.samples = std::move(samples);
    return tad;
}

ALIGNMENT_DATA AlignmentDataContainer::makeDefaultAd_fromCurrentId()
{
    return DefaultAlignmentData::makeDefault(perMountData_->mountMode(), location_->location());
}

void AlignmentDataContainer::reset()
{
    // The pages call it: before any mount was adopted there is no model
    // to reset (and no mount mode to make a default one for).
    if (!perMountData_->hasMountIdentity()) {
        MzLog("Alignment reset ignored: no mount known yet");
        return;
    }
    const ALIGNMENT_DATA ad = makeDefaultAd_fromCurrentId();
    setAlignmentData(&ad, SyncSamples());
}

bool AlignmentDataContainer::resetKeepingChNp_locked()
{
    // Only CH and NP survive from the model in force. Everything else comes from the default
    // model, and the samples are cleared.
    const ALIGNMENT_DATA current = model_->value();
    ALIGNMENT_DATA ad = makeDefaultAd_fromCurrentId();
    ad.CH = current.CH;
    ad.NP = current.NP;
    return store_locked(&ad, SyncSamples());
}

void AlignmentDataContainer::resetKeepingChNp()
{
    bool stored = false;
    {
        std::lock_guard<std::recursive_mutex> write(writeMutex_);
        stored = resetKeepingChNp_locked();
    }
    if (stored)
        fireChanged();
}

void AlignmentDataContainer::setErrorTermAmin(double ALIGNMENT_DATA::*term, double amin)
{
    {
        // Read, changed and written back by one writer at a time: a model
        // replaced meanwhile does not lose the change, nor undo the other.
        std::lock_guard<std::recursive_mutex> write(writeMutex_);
        // A write from the compensation page: without a model (no mount
        // known yet) there is nothing to change.
        if (!model_->hasValue()) {
            MzLog("Alignment error term ignored: no alignment model yet");
            return;
        }
        ALIGNMENT_DATA ad = model_->value();
        if (!std::isfinite(amin)) {
            MzLog("Alignment error term refused: %f arcmin is not finite", amin);
            return;
        }
        // term is a member pointer, so setChAmin and setNpAmin share this path; for example, 60
        // arcmin becomes 60/60/180·π ≈ 0.01745 rad.
        ad.*term = aminToRad(amin);
        {
            std::lock_guard<std::mutex> lock(stateMutex_);
            model_->set(ad);
        }
        // Persisted while writeMutex_ is still held, so a concurrent writer cannot store its model
        // between this set and the stored record.
        persist(getTad());
    }
    fireChanged();
}

void AlignmentDataContainer::setChAmin(double amin) { setErrorTermAmin(&ALIGNMENT_DATA::CH, amin); }
void AlignmentDataContainer::setNpAmin(double amin) { setErrorTermAmin(&ALIGNMENT_DATA::NP, amin); }

// --- figures for the pages ---

int AlignmentDataContainer::alignedStarCount()
{
    // One snapshot serves both tests, so a model replaced meanwhile cannot mix the null check of
    // one model with the method of another.
    const std::shared_ptr<const ALIGNMENT_DATA> model = model_->snapshot();
    if (!model || !model->alignMethod)
        return 0;
    // Methods 2, 4 and 5 count as two stars and 3 as three. Any other method value counts as one.
    switch (model->alignMethod.value()) {
    case 2:
    case 4:
    case 5:
        return 2;
    case 3:
        return 3;
    default:
        return 1;
    }
}

double AlignmentDataContainer::idAmin()
{
    const std::shared_ptr<const ALIGNMENT_DATA> model = model_->snapshot();
    return model ? radToAmin(model->ID) : 0.0;
}

double AlignmentDataContainer::chAmin()
{
    const std::shared_ptr<const ALIGNMENT_DATA> model = model_->snapshot();
    return model ? radToAmin(model->CH) : 0.0;
}

double AlignmentDataContainer::npAmin()
{
    const std::shared_ptr<const ALIGNMENT_DATA> model = model_->snapshot();
    return model ? radToAmin(model->NP) : 0.0;
}

double AlignmentDataContainer::melAmin()
{
    // CalculateMelMaz returns (Maz, Mel), so Mel is .second; without a model the pages read 0.
    return model_->hasValue() ? radToAmin(alignment_->CalculateMelMaz().second) : 0.0;
}

double AlignmentDataContainer::mazAmin()
{
    return model_->hasValue() ? radToAmin(alignment_->CalculateMelMaz().first) : 0.0;
}

double AlignmentDataContainer::tiltAmin()
{
    return model_->hasValue() ? radToAmin(alignment_->CalculateAxis1Tilt()) : 0.0;
}

std::pair<double, double> AlignmentDataContainer::calculateMelMaz() { return alignment_->CalculateMelMaz(); }

std::vector<AstroListUIItem> AlignmentDataContainer::syncSamples_UI()
{
    // Works on one copy of the samples, so the rows and their align marks come from the same
    // state.
    const SyncSamples samples = syncSamples();
    std::vector<AstroListUIItem> rows;
    rows.reserve(samples.samples.size());
    for (std::size_t i = 0; i < samples.samples.size(); ++i) {
        const AlignSamplePair& s = samples.samples[i];
        AstroListUIItem row;
        // The observed position is taken in the HDObsv frame and converted to AzAltObsv for
        // display.
        row.a = astroFormat_->azAlt_0(astroCalc_->calcCoord({s.observed, HDObsv}, AzAltObsv).coord);
        row.b = s.name;
        const auto& ix = samples.alignIndexes;
        // A sample used by the alignment is marked with its 1-based place in alignIndexes; for
        // example, alignIndexes {4, 1} marks sample 4 as "[1]" and sample 1 as "[2]".
        const auto it = std::find(ix.begin(), ix.end(), i);
        if (it != ix.end())
            row.c = "[" + std::to_string(it - ix.begin() + 1) + "]";
        row.isEnableListItem = true;
        rows.push_back(std::move(row));
    }
    return rows;
}

// --- records from and for outside ---

bool AlignmentDataContainer::tadIdentityMatchesCurrent(const TransportAlignmentData& tad)
{
    if (!perMountData_->hasMountIdentity())
        return false;
    const MountIdentity current = perMountData_->mountIdentity();
    return tad.identity.mcVersionNumber() == current.mcVersionNumber()
        && tad.identity.mountMode == current.mountMode && tad.identity.kindCode == current.kindCode;
}

void AlignmentDataContainer::loadTad_noPersist(const TransportAlignmentData& tad)
{
    // Copied because set_noPersist takes the samples as an rvalue, while tad stays const.
    SyncSamples samples = tad.samples;
    set_noPersist(&tad.location, &tad.alignmentData, std::move(samples));
}

void AlignmentDataContainer::loadTad(const TransportAlignmentData& tad)
{
    // Checked before the identity, so a record that is not finite is not passed to the per-mount
    // data for adoption either.
    if (!tad.alignmentData.isFinite()) {
        MzLog("Alignment model refused: a number of it is not finite");
        return;
    }
    if (!tadIdentityMatchesCurrent(tad)) {
        // The per-mount data adopts the other mount and stores the record;
        // its listeners then load it here.
        perMountData_->initWithTad(tad);
        return;
    }
    {
        std::lock_guard<std::recursive_mutex> write(writeMutex_);
        loadTad_noPersist(tad);
        // The record is stored as given, with its own location, which set_noPersist has also made
        // current.
        persist(tad);
    }
    fireChanged();
}

TransportAlignmentData AlignmentDataContainer::getTad()
{
    TransportAlignmentData tad;
    tad.identity = perMountData_->mountIdentity();
    tad.location = location_->location();
    // Model and samples of one change.
    std::lock_guard<std::mutex> lock(stateMutex_);
    tad.alignmentData = model_->value();
    tad.samples = samples_;
    return tad;
}

TransportAlignmentData AlignmentDataContainer::getAnyTad()
{
    if (model_->hasValue())
        return getTad();
    if (const Nullable<TransportAlignmentData> stored = perMountData_->alignmentData())
        return stored.value();
    // This fallback applies when there is neither a model nor a stored record: an AZ-mode identity
    // with the default model for the current location.
    TransportAlignmentData tad;
    tad.identity.mcVersion = {0xFF, 0xFF, 0xFF};
    tad.identity.mountMode = MountMode_::AZ;
    tad.identity.kindCode = 7;
    tad.location = location_->location();
    tad.alignmentData = DefaultAlignmentData::makeDefault(MountMode_::AZ, tad.location);
    return tad;
}

// --- following the mount and the location ---

double AlignmentDataContainer::distanceMeter(const CLocation& a, const CLocation& b)
{
    // Haversine: h is the squared sine of half the central angle, and clamping keeps sqrt and asin
    // within [0, 1] despite rounding. For example, 0.001° of latitude apart gives about 111 m.
    const double dlat = a.latitudeRad - b.latitudeRad;
    const double dlon = a.longitudeRad - b.longitudeRad;
    const double sdlat = std::sin(dlat / 2);
    const double sdlon = std::sin(dlon / 2);
    const double h = sdlat * sdlat + std::cos(a.latitudeRad) * std::cos(b.latitudeRad) * sdlon * sdlon;
    return std::asin(std::sqrt(std::clamp(h, 0.0, 1.0))) * kEarthDiameterMeter;
}

void AlignmentDataContainer::onMountChanged()
{
    bool loaded = false;
    {
        std::lock_guard<std::recursive_mutex> write(writeMutex_);
        {
            std::lock_guard<std::mutex> lock(stateMutex_);
            // Saved before anything is replaced, so a take-over undone later brings back exactly
            // this model and these samples, including no model at all.
            beforeMountChange_ = BeforeMountChange{model_->snapshot(), samples_};
        }
        Nullable<TransportAlignmentData> stored = perMountData_->alignmentData();
        // The stored model is loaded only when it was made within kLoadRadiusMeter of here; for
        // example, one made 250 m away gives the default model instead.
        if (stored && distanceMeter(stored.value().location, location_->location()) <= kLoadRadiusMeter) {
            loadTad_noPersist(stored.value());
            loaded = true;
        } else {
            // Nothing stored, or made elsewhere: the default model here. The
            // stored model stays in the store for when the mount is back at
            // its place.
            const TransportAlignmentData tad =
                makeTad_fromCurrentId(makeDefaultAd_fromCurrentId(), SyncSamples());
            loadTad_noPersist(tad);
        }
    }
    // Notifications come after the lock is released; the default case fires too, since the model
    // changed either way.
    if (loaded)
        messages_->showShortMessage(
            QCoreApplication::translate("mount", "Alignment data and location loaded").toUtf8().constData());
    fireChanged();
}

void AlignmentDataContainer::onMountRestored()
{
    {
        std::lock_guard<std::recursive_mutex> write(writeMutex_);
        // Without a saved state, that is, no mount change seen since the last restore, there is
        // nothing to put back.
        if (!beforeMountChange_)
            return;
        std::lock_guard<std::mutex> lock(stateMutex_);
        // A null saved model means there was none before, so the holder is emptied.
        if (beforeMountChange_->model)
            model_->set(*beforeMountChange_->model);
        else
            model_->reset();
        samples_ = std::move(beforeMountChange_->samples);
        // Cleared so that a second restore without a new mount change does nothing.
        beforeMountChange_.reset();
    }
    fireChanged();
}

void AlignmentDataContainer::onLocationChanged()
{
    bool stored = false;
    {
        // Decided under the writers' lock: a fitted model stored meanwhile
        // is not replaced by a default one.
        std::lock_guard<std::recursive_mutex> write(writeMutex_);
        const std::shared_ptr<const ALIGNMENT_DATA> model = model_->snapshot();
        // Only a default model follows the location: not while set_noPersist is setting the
        // location, not without a model, and not once a fit has given alignMethod a value.
        if (settingLocation_ || !model || model->alignMethod)
            return;
        stored = resetKeepingChNp_locked();
    }
    if (stored)
        fireChanged();
}

}  // namespace Telk
