/*
 * Shows one catalogue object's details on the information page and starts a Go-To or
 * point-and-track to it. astroObjShow stores the object, rebuilds the rows and works out whether a
 * Go-To to it is prohibited; before its first call, refresh adds no rows. While the page shows the
 * list, a 500 ms timer rebuilds the rows from the object's stored coordinates of date, so the
 * derived positions and visibility are worked out anew each time. The mount is not read for the
 * list; it is used only when a Go-To or tracking is started.
 */
#include "procedures/info/ObjectInfoList.h"


#include "astro/coords/IAstroCalc.h"
#include "astro/format/IAstroFormat.h"
#include "astro/settings/AltRange.h"
#include "astro/visibility/IVisibility.h"
#include "catalog/ICatalogSettings.h"
#include "mount/connect/IMountConnection.h"
#include "procedures/goto/IGotoCenterRoutine.h"
#include "procedures/info/InfoText.h"

namespace Telk {

namespace {
// Coordinate rows that follow the object's own texts.
constexpr std::size_t kCoordinateRows = 6;
}  // namespace

ObjectInfoList::ObjectInfoList(std::shared_ptr<IAstroCalc> astroCalc, std::shared_ptr<IAstroFormat> astroFormat,
                               std::shared_ptr<AltRange> altRange, std::shared_ptr<IMountConnection> mountConnection,
                               std::shared_ptr<IVisibility> visibility,
                               std::shared_ptr<IGotoCenterRoutine> gotoCenterRoutine,
                               std::shared_ptr<ICatalogSettings> catalogSettings)
    : astroCalc_(std::move(astroCalc)),
      astroFormat_(std::move(astroFormat)),
      altRange_(std::move(altRange)),
      mountConnection_(std::move(mountConnection)),
      visibility_(std::move(visibility)),
      gotoCenterRoutine_(std::move(gotoCenterRoutine)),
      catalogSettings_(std::move(catalogSettings)),
      timer_(std::make_shared<QTimer>()),
      model_(std::make_unique<QmlSectionListModel>())
{
    timer_->setInterval(500);
    connect(timer_.get(), &QTimer::timeout, this, &ObjectInfoList::refresh);
}

ObjectInfoList::~ObjectInfoList() = default;

void ObjectInfoList::setUpdating(bool value)
{
    // Only the timer is switched, since no mount reads depend on this list.
    if (value)
        timer_->start();
    else
        timer_->stop();
}

QmlSectionListModel* ObjectInfoList::listModel()
{
    return model_.get();
}

void ObjectInfoList::astroObjShow(AstroObj ao)
{
    object_ = std::move(ao);
    hasObject_ = true;
    // The rows are rebuilt at once, whether or not the timer runs, so the page shows the new
    // object without waiting for a tick.
    refresh();
    // Judged on the coordinates of date alone, with no azimuth/altitude given; objectChanged_q is
    // emitted only after both the rows and the prohibition are new.
    prohibition_ = catalogSettings_->slewToProhibition(object_.rdjNow, {});
    emit objectChanged_q();
}

QVariant ObjectInfoList::slewToProhibition() const
{
    // With no prohibition QML gets an invalid QVariant; otherwise it gets the enum's integer
    // value.
    if (!prohibition_)
        return {};
    return static_cast<int>(prohibition_.value());
}

MountTarget ObjectInfoList::currentTarget() const
{
    MountTarget target;
    target.name = object_.name;
    target.coord = {object_.rdjNow, RDJNow};
    // The object's kind names the rate that follows it: the Sun (2) at the
    // solar rate, the Moon (1) at the lunar rate, the rest at the sidereal.
    switch (object_.kind) {
    case 1:
        target.trackingRate = TrackingRate::Lunar;
        break;
    case 2:
        target.trackingRate = TrackingRate::Solar;
        break;
    default:
        target.trackingRate = TrackingRate::Sidereal;
        break;
    }
    return target;
}

void ObjectInfoList::startGoTo()
{
    start(false);
}

void ObjectInfoList::startPointAndTrack()
{
    start(true);
}

void ObjectInfoList::start(bool pointAndTrack)
{
    const std::shared_ptr<IMount> mount = mountConnection_->mountShared();
    // Without a mount neither kind of start does anything, not even the centring routine.
    if (!mount)
        return;
    const MountTarget target = currentTarget();
    if (!pointAndTrack) {
        // A Go-To hands the whole procedure to the centring routine; this class does not wait for
        // its end.
        gotoCenterRoutine_->start(target);
        return;
    }
    // Point-and-track sets the target on the mount first and then turns tracking on, with no
    // centring.
    mount->setPointAndTrackTarget(target);
    mount->setTrackingEnabled(true);
}

void ObjectInfoList::refresh()
{
    // Nothing to show before the first object.
    if (!hasObject_)
        return;
    // A single conversion from the coordinates of date supplies all four frames read below.
    const AstroCoords coords = astroCalc_->calcCoords({object_.rdjNow, RDJNow}, HDObsv);
    const VisibilityInfo visibility = visibility_->GetVisibilityInfo_Now(object_.rdjNow);
    // Read in this order, so a missing one fails the same way every time.
    const U_ASTRO_COORD hdObsv = coords.get(HDObsv).value().coord;
    const U_ASTRO_COORD azAltObsv = coords.get(AzAltObsv).value().coord;
    const U_ASTRO_COORD hd = coords.get(HD).value().coord;
    const U_ASTRO_COORD azAlt = coords.get(AzAlt).value().coord;

    auto& rows = model_->rows;
    rows.clear();
    const std::string basic = trMount(QT_TRANSLATE_NOOP("mount", "Basic Information"));
    const std::string coordinates = trMount(QT_TRANSLATE_NOOP("mount", "Coordinates"));
    // The basic section holds the name, then the magnitude when it is known; the six coordinate
    // rows that follow are what kCoordinateRows counts.
    rows.push_back({basic, trMount(QT_TRANSLATE_NOOP("mount", "Name")), object_.name});
    // Without a known magnitude the row would show the catalogue's filler.
    if (object_.hasVmag())
        rows.push_back({basic, trMount(QT_TRANSLATE_NOOP("mount", "Magnitude")), astroFormat_->vmag(object_.vmag)});
    rows.push_back({coordinates, trMount(QT_TRANSLATE_NOOP("mount", "R.A./Dec (now)")),
                    astroFormat_->haDec_000(object_.rdjNow)});
    rows.push_back({coordinates, trMount(QT_TRANSLATE_NOOP("mount", "R.A./Dec (J2000)")),
                    astroFormat_->haDec_000(object_.rdj2000)});
    rows.push_back({coordinates, trMount(QT_TRANSLATE_NOOP("mount", "H.A./Dec (apparent)")),
                    astroFormat_->haDec_000(hdObsv)});
    rows.push_back({coordinates, trMount(QT_TRANSLATE_NOOP("mount", "Azimuth/Altitude (apparent)")),
                    astroFormat_->azAlt_00(azAltObsv)});
    rows.push_back({coordinates, trMount(QT_TRANSLATE_NOOP("mount", "H.A./Dec")), astroFormat_->haDec_000(hd)});
    rows.push_back({coordinates, trMount(QT_TRANSLATE_NOOP("mount", "Azimuth/Altitude")),
                    astroFormat_->azAlt_00(azAlt)});

    // The object's own texts, after the name and magnitude.
    for (const QVariant& pair : object_.kvList()) {
        const QStringList labelValue = pair.toStringList();
        // Each pair goes in just before the six coordinate rows, so the pairs keep their order
        // after the name and magnitude. With pairs A and B, A lands before the coordinates, then B
        // lands between A and the coordinates. A missing label or value becomes an empty string.
        rows.insert(rows.end() - static_cast<std::ptrdiff_t>(kCoordinateRows),
                    {basic, labelValue.value(0).toStdString(), labelValue.value(1).toStdString()});
    }

    const std::string visible = trMount(QT_TRANSLATE_NOOP("mount", "Visibility"));
    // Only state 0 has times to show; state 1 and every other value each give one unlabelled row.
    if (visibility.state == 0) {
        rows.push_back({visible, trMount(QT_TRANSLATE_NOOP("mount", "Rise Time")),
                        astroFormat_->hour_00am(visibility.riseTime)});
        rows.push_back({visible, trMount(QT_TRANSLATE_NOOP("mount", "Transit Time")),
                        astroFormat_->hour_00am(visibility.transitTime)});
        rows.push_back({visible, trMount(QT_TRANSLATE_NOOP("mount", "Set Time")),
                        astroFormat_->hour_00am(visibility.setTime)});
    } else if (visibility.state == 1) {
        rows.push_back({visible, "", trMount(QT_TRANSLATE_NOOP("mount", "Always above horizon"))});
    } else {
        rows.push_back({visible, "", trMount(QT_TRANSLATE_NOOP("mount", "Always below horizon"))});
    }
    // The model is told once, after every row, including the visibility section, is in place.
    model_->notifyChange();
}

}  // namespace Telk
