#include "pointing/store/AlignmentDataContainer.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

#include "core/MzLog.h"
#include "pointing/model/DefaultAlignmentData.h"

namespace Telk {

namespace {

constexpr double kEarthDiameterMeter = 12742017.5428;

double radToAmin(double rad) { return rad / M_PI * 180.0 * 60.0; }
double aminToRad(double amin) { return amin / 60.0 / 180.0 * M_PI; }

}  // namespace

AlignmentDataContainer::AlignmentDataContainer(std::shared_ptr<ILocation> location,
                                               std::shared_ptr<IPerMountData> perMountData,
                                               std::shared_ptr<Nullable<ALIGNMENT_DATA>> model,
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
    locationHandle_ = location_->locationChanged.append([this] { onLocationChanged(); });
    mountHandle_ = perMountData_->mountChanged.append([this] { onMountChanged(); });
}

AlignmentDataContainer::~AlignmentDataContainer()
{
    location_->locationChanged.remove(locationHandle_);
    perMountData_->mountChanged.remove(mountHandle_);
}

bool AlignmentDataContainer::hasAlignmentData() { return model_->hasValue(); }

const ALIGNMENT_DATA& AlignmentDataContainer::alignmentData() { return model_->value(); }

const SyncSamples& AlignmentDataContainer::syncSamples() { return samples_; }

// --- setting and persisting ---

void AlignmentDataContainer::set_noPersist(const CLocation* location, const ALIGNMENT_DATA* ad,
                                           SyncSamples&& samples)
{
    if (location) {
        settingLocation_ = true;
        location_->setLocation(*location);
        settingLocation_ = false;
    }
    if (ad)
        model_->set(*ad);
    else
        model_->set(makeDefaultAd_fromCurrentId());
    samples_ = std::move(samples);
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
    if (ad && !ad->isFinite()) {
        MzLog("Alignment model refused: a number of it is not finite");
        return;
    }
    set_noPersist(nullptr, ad, std::move(samples));
    persist(getTad());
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
    const ALIGNMENT_DATA ad = makeDefaultAd_fromCurrentId();
    setAlignmentData(&ad, SyncSamples());
}

void AlignmentDataContainer::resetKeepingChNp()
{
    const ALIGNMENT_DATA& current = model_->value();
    ALIGNMENT_DATA ad = makeDefaultAd_fromCurrentId();
    ad.CH = current.CH;
    ad.NP = current.NP;
    setAlignmentData(&ad, SyncSamples());
}

void AlignmentDataContainer::setErrorTermAmin(double ALIGNMENT_DATA::*term, double amin)
{
    ALIGNMENT_DATA& ad = model_->value();
    if (!std::isfinite(amin)) {
        MzLog("Alignment error term refused: %f arcmin is not finite", amin);
        return;
    }
    ad.*term = aminToRad(amin);
    persist(getTad());
    fireChanged();
}

void AlignmentDataContainer::setChAmin(double amin) { setErrorTermAmin(&ALIGNMENT_DATA::CH, amin); }
void AlignmentDataContainer::setNpAmin(double amin) { setErrorTermAmin(&ALIGNMENT_DATA::NP, amin); }

// --- figures for the pages ---

int AlignmentDataContainer::alignedStarCount()
{
    if (!model_->hasValue() || !model_->value().alignMethod)
        return 0;
    switch (model_->value().alignMethod.value()) {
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

double AlignmentDataContainer::idAmin() { return model_->hasValue() ? radToAmin(model_->value().ID) : 0.0; }
double AlignmentDataContainer::chAmin() { return model_->hasValue() ? radToAmin(model_->value().CH) : 0.0; }
double AlignmentDataContainer::npAmin() { return model_->hasValue() ? radToAmin(model_->value().NP) : 0.0; }

double AlignmentDataContainer::melAmin()
{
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
    std::vector<AstroListUIItem> rows;
    rows.reserve(samples_.samples.size());
    for (std::size_t i = 0; i < samples_.samples.size(); ++i) {
        const AlignSamplePair& s = samples_.samples[i];
        AstroListUIItem row;
        row.a = astroFormat_->azAlt_0(astroCalc_->calcCoord({s.observed, HDObsv}, AzAltObsv).coord);
        row.b = s.name;
        const auto& ix = samples_.alignIndexes;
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
    SyncSamples samples = tad.samples;
    set_noPersist(&tad.location, &tad.alignmentData, std::move(samples));
}

void AlignmentDataContainer::loadTad(const TransportAlignmentData& tad)
{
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
    loadTad_noPersist(tad);
    persist(tad);
    fireChanged();
}

TransportAlignmentData AlignmentDataContainer::getTad()
{
    TransportAlignmentData tad;
    tad.alignmentData = model_->value();
    tad.identity = perMountData_->mountIdentity();
    tad.location = location_->location();
    tad.samples = samples_;
    return tad;
}

TransportAlignmentData AlignmentDataContainer::getAnyTad()
{
    if (model_->hasValue())
        return getTad();
    if (const Nullable<TransportAlignmentData> stored = perMountData_->alignmentData())
        return stored.value();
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
    const double dlat = a.latitudeRad - b.latitudeRad;
    const double dlon = a.longitudeRad - b.longitudeRad;
    const double sdlat = std::sin(dlat / 2);
    const double sdlon = std::sin(dlon / 2);
    const double h = sdlat * sdlat + std::cos(a.latitudeRad) * std::cos(b.latitudeRad) * sdlon * sdlon;
    return std::asin(std::sqrt(std::clamp(h, 0.0, 1.0))) * kEarthDiameterMeter;
}

void AlignmentDataContainer::onMountChanged()
{
    Nullable<TransportAlignmentData> stored = perMountData_->alignmentData();
    if (stored && distanceMeter(stored.value().location, location_->location()) <= kLoadRadiusMeter) {
        loadTad_noPersist(stored.value());
        messages_->showShortMessage(
            QCoreApplication::translate("mount", "Alignment data and location loaded").toUtf8().constData());
        fireChanged();
        return;
    }
    // Nothing stored, or made elsewhere: the default model here. The stored
    // model stays in the store for when the mount is back at its place.
    const TransportAlignmentData tad = makeTad_fromCurrentId(makeDefaultAd_fromCurrentId(), SyncSamples());
    loadTad_noPersist(tad);
    fireChanged();
}

void AlignmentDataContainer::onLocationChanged()
{
    if (settingLocation_ || !model_->hasValue() || model_->value().alignMethod)
        return;
    resetKeepingChNp();
}

}  // namespace Telk
