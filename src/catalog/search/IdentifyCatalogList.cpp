/*
 * Finds the catalogue objects near where the telescope or the device points and publishes them as
 * rows for the view. refresh() raises a generation counter, clears what is shown and then asks
 * either the orientation sensor for one reading or the worker for a mount read; both paths end in
 * show() only while their generation is still the latest. receivedUpdatedTarget() gathers the
 * objects of the three catalogues within kMaxSeparationRad, sorts them nearest first and builds
 * one row per candidate. candidates_ and list_ are kept in the same order, so row i of the view is
 * candidates_[i] for getAstroObj().
 */
#include "catalog/search/IdentifyCatalogList.h"

#include <QCoreApplication>
#include <QPointer>
#include <algorithm>

#include "core/math/Angles.h"

namespace Telk {

IdentifyCatalogList::IdentifyCatalogList(std::shared_ptr<ICatalogListRaw> stars,
                                         std::shared_ptr<ICatalogListRaw> solarSystem,
                                         std::shared_ptr<ICatalogListRaw> dso, std::shared_ptr<IAstroCalc> astroCalc,
                                         std::shared_ptr<IAstroFormat> astroFormat,
                                         std::shared_ptr<IOriSensor> oriSensor,
                                         std::shared_ptr<IMountConnection> connection, QObject* parent)
    : IIdentifyCatalogList(parent),
      stars_(std::move(stars)),
      solarSystem_(std::move(solarSystem)),
      dso_(std::move(dso)),
      astroCalc_(std::move(astroCalc)),
      astroFormat_(std::move(astroFormat)),
      oriSensor_(std::move(oriSensor)),
      connection_(std::move(connection))
{
}

IdentifyCatalogList::~IdentifyCatalogList() = default;

// Each enumerator has its own case; a value outside the enumeration falls through to the empty
// text.
std::string IdentifyCatalogList::kindText(IdObjType kind)
{
    switch (kind) {
    case IdObjType::Star:
        return QCoreApplication::translate("mount", "Star").toStdString();
    case IdObjType::DSO:
        return QCoreApplication::translate("mount", "DSO").toStdString();
    case IdObjType::SolarSystem:
        return QCoreApplication::translate("mount", "Solar System").toStdString();
    }
    return {};
}

AstroObj IdentifyCatalogList::getAstroObj(int index)
{
    // The negative test comes before the cast, so -1 cannot wrap to a huge size_t and pass the
    // bound.
    if (index < 0 || static_cast<size_t>(index) >= candidates_.size())
        return {};
    return candidates_[static_cast<size_t>(index)].object;
}

void IdentifyCatalogList::setUseDeviceOri(bool on)
{
    // An unchanged value emits nothing and starts no lookup.
    if (on == useDeviceOri_)
        return;
    useDeviceOri_ = on;
    emit settingChanged();
    refresh();
}

void IdentifyCatalogList::refresh()
{
    // Example: refresh A takes generation 1, then refresh B takes 2 before A's answer arrives; A's
    // answer compares 1 with 2 and is dropped.
    const unsigned generation = ++generation_;
    // Clearing first means the view shows an empty list and empty texts until the new answer
    // arrives.
    candidates_.clear();
    list_.clear();
    azAlt_.clear();
    raDec_.clear();
    emit listChanged();

    if (useDeviceOri_) {
        if (!oriSensor_)
            return;
        // The sensor answers on the main thread, possibly after this object
        // is gone.
        QPointer<IdentifyCatalogList> self(this);
        // The generation is captured by value so deviceReading can tell a stale reading; a reading
        // without a value changes nothing.
        oriSensor_->requestOne([self, generation](Nullable<U_ASTRO_COORD> reading) {
            if (self && reading.hasValue())
                self->deviceReading(generation, reading.value());
        });
        return;
    }
    // The mount's pointing: without a mount the list stays empty and no
    // error is shown.
    if (!connection_)
        return;
    // readMount runs on the worker, including the catalogue scan; the second lambda applies its
    // answer.
    reader_.read<MountAnswer>(
        this, [this] { return readMount(); },
        [this, generation](const MountAnswer& answer) {
            if (generation != generation_)
                return;
            // A failed read only emits readError; the list stays empty. An answer with neither
            // flag nor pointing (no mount) shows nothing.
            if (answer.readFailed)
                emit readError();
            else if (answer.pointing.hasValue())
                show(answer.pointing.value());
        });
}

IdentifyCatalogList::MountAnswer IdentifyCatalogList::readMount() const
{
    MountAnswer answer;
    const std::shared_ptr<IMount> mount = connection_->mountShared();
    if (!mount)
        return answer;
    const CmdResp<U_ASTRO_COORD> hd = mount->readHDObsv();
    if (!hd.isOk()) {
        answer.readFailed = true;
        return answer;
    }
    // One conversion from the hour-angle reading gives both the position of date and the observed
    // azimuth/altitude; value() relies on both being present.
    const AstroCoords coords = astroCalc_->calcCoords({hd.value(), HDObsv}, RDJNow);
    const U_ASTRO_COORD raDecNow = coords.get(RDJNow).value().coord;
    const U_ASTRO_COORD azAltObsv = coords.get(AzAltObsv).value().coord;
    answer.pointing = Pointing {raDecNow, azAltObsv, astroFormat_->azAlt_0(azAltObsv),
                                astroFormat_->haDec_000(raDecNow), receivedUpdatedTarget(raDecNow)};
    return answer;
}

void IdentifyCatalogList::deviceReading(unsigned generation, U_ASTRO_COORD azAltObsv)
{
    if (generation != generation_)
        return;
    // The device gives azimuth/altitude; the scan needs right ascension and declination of date.
    const U_ASTRO_COORD pointing =
        astroCalc_->calcCoords({azAltObsv, AzAltObsv}, RDJNow).get(RDJNow).value().coord;
    show(Pointing {pointing, azAltObsv, astroFormat_->azAlt_0(azAltObsv), astroFormat_->haDec_000(pointing),
                   receivedUpdatedTarget(pointing)});
}

void IdentifyCatalogList::show(Pointing pointing)
{
    // The raw coordinates are kept so retranslate can remake the texts without a new reading.
    pointing_ = pointing.raDecNow;
    azAltObsv_ = pointing.azAltObsv;
    azAlt_ = std::move(pointing.azAlt);
    raDec_ = std::move(pointing.raDec);
    candidates_ = std::move(pointing.found.candidates);
    list_ = std::move(pointing.found.rows);
    emit listChanged();
}

void IdentifyCatalogList::retranslate()
{
    // Nothing shown: nothing identified yet, or a refresh under way.
    if (azAlt_.empty())
        return;
    // This also scans the catalogues again, here on the calling thread.
    show(Pointing {pointing_, azAltObsv_, astroFormat_->azAlt_0(azAltObsv_), astroFormat_->haDec_000(pointing_),
                   receivedUpdatedTarget(pointing_)});
}

IdentifyCatalogList::Found IdentifyCatalogList::receivedUpdatedTarget(U_ASTRO_COORD raDecNow) const
{
    Found found;
    // The source order does not decide the result order: std::sort is not stable, so objects at
    // equal separation may come in any order.
    const std::pair<ICatalogListRaw*, IdObjType> sources[] = {
        {stars_.get(), IdObjType::Star}, {solarSystem_.get(), IdObjType::SolarSystem}, {dso_.get(), IdObjType::DSO}};
    for (const auto& [raw, kind] : sources) {
        for (AstroObj& object : raw->all()) {
            const double sep = angularSeparation(raDecNow, object.rdjNow);
            // The test is inclusive: an object exactly at the limit is listed.
            if (sep <= kMaxSeparationRad)
                found.candidates.push_back({std::move(object), kind, sep});
        }
    }
    // Example: separations 0.2, 0.05 and 0.3 become rows in the order 0.05, 0.2, 0.3.
    std::sort(found.candidates.begin(), found.candidates.end(),
              [](const Candidate& x, const Candidate& y) { return x.separation < y.separation; });

    const std::string magnitude = QCoreApplication::translate("mount", "Magnitude").toStdString() + " ";
    found.rows.reserve(found.candidates.size());
    for (const Candidate& c : found.candidates) {
        AstroListUIItem row;
        row.isEnableListItem = true;
        row.a = c.object.name;
        row.b = astroFormat_->rad_deg00(c.separation);
        row.c = kindText(c.kind);
        // Without a magnitude, column d keeps its default.
        if (c.object.hasVmag())
            row.d = magnitude + astroFormat_->vmag(c.object.vmag);
        found.rows.push_back(std::move(row));
    }
    return found;
}

}  // namespace Telk
