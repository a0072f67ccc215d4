/*
 * Builds the information page's sectioned rows from the mount's last reported position, the
 * astronomical calculations, the clock, the pointing model and the versions. setUpdating switches
 * a 500 ms timer and the mount's periodic position reads together. refresh rebuilds the whole
 * model on each call and then notifies it. Position reports from the connection, and a newly
 * connected mount, are acted on only while the page shows the list, so nothing is read or rebuilt
 * while it is away.
 */
#include "procedures/info/GeneralInfoList.h"

#include <ctime>

#include "astro/coords/IAstroCalc.h"
#include "astro/format/IAstroFormat.h"
#include "core/time/IAstroClock.h"
#include "core/ui/AppVersion.h"
#include "mount/connect/IMountConnection.h"
#include "pointing/store/IAlignmentDataContainer.h"
#include "procedures/info/InfoText.h"

namespace Telk {

GeneralInfoList::GeneralInfoList(std::shared_ptr<IAstroCalc> astroCalc, std::shared_ptr<IAstroFormat> astroFormat,
                                 std::shared_ptr<IMountConnection> mountConnection,
                                 std::shared_ptr<IAlignmentDataContainer> alignmentData,
                                 std::shared_ptr<IAstroClock> astroClock)
    : astroCalc_(std::move(astroCalc)),
      astroFormat_(std::move(astroFormat)),
      mountConnection_(std::move(mountConnection)),
      alignmentData_(std::move(alignmentData)),
      astroClock_(std::move(astroClock)),
      timer_(std::make_shared<QTimer>()),
      model_(std::make_unique<QmlSectionListModel>()),
      appVersionText_(AppVersion().versionText().toStdString())
{
    timer_->setInterval(500);
    connect(timer_.get(), &QTimer::timeout, this, &GeneralInfoList::refresh);
    // The connection re-emits position reports on the main thread.
    connect(mountConnection_.get(), &IMountConnection::positionChanged, this,
            [this] {
                // An active timer stands for a shown page, so a position report that comes while
                // the page is hidden does not rebuild the rows.
                if (timer_->isActive())
                    refresh();
            },
            Qt::DirectConnection);
    // This callback runs on whatever thread replaces the mount, so onMountChanged touches only the
    // atomic updating_ and the connection.
    mountConnection_->mountChangedListeners.append(guard_.bind([](GeneralInfoList& self) { self.onMountChanged(); }));
    // The model holds rows from construction on, with empty coordinates and an empty motor-board
    // version when no mount is connected.
    refresh();
}

GeneralInfoList::~GeneralInfoList()
{
    // Released first, before any member that the bound mount-changed callback uses is destroyed.
    guard_.release();
}

void GeneralInfoList::onMountChanged()
{
    // A mount connected while the page shows the list reads at once.
    if (!updating_.load())
        return;
    // A mount that arrives while the page is hidden is left as it is; setUpdating(true) turns its
    // reads on later.
    if (const std::shared_ptr<IMount> mount = mountConnection_->mountShared())
        mount->setPeriodicPositionRead(true);
}

void GeneralInfoList::setUpdating(bool value)
{
    // Stored before the mount is read, so a mount replaced between the two steps sees the new
    // value in onMountChanged and is set up there instead of being missed.
    updating_.store(value);
    if (value) {
        timer_->start();
        // Rebuilt at once, so the page does not show old rows for the first 500 ms.
        refresh();
    } else {
        timer_->stop();
    }
    // Only the mount connected now is switched; a later one follows through onMountChanged.
    if (const std::shared_ptr<IMount> mount = mountConnection_->mountShared())
        mount->setPeriodicPositionRead(value);
}

QmlSectionListModel* GeneralInfoList::listModel()
{
    return model_.get();
}

void GeneralInfoList::refresh()
{
    auto& rows = model_->rows;
    // Each rebuild starts from no rows, appends them in section order and tells the model once, at
    // the end.
    rows.clear();

    const std::shared_ptr<IMount> mount = mountConnection_->mountShared();
    std::string azAlt, haDec, raDec, axis;
    // Without a mount the four coordinate rows are still added, with empty values.
    if (mount) {
        const U_ASTRO_COORD axes = mount->lastMountAxis();
        const U_ASTRO_COORD hdObsv = mount->lastHDObsv();
        // One conversion from the mount's observed hour angle/declination supplies both the
        // observed azimuth/altitude and the right ascension/declination of date, so all four rows
        // describe the same reading.
        const AstroCoords coords = astroCalc_->calcCoords({hdObsv, HDObsv}, RDJNow);
        azAlt = astroFormat_->azAlt_00(coords.get(AzAltObsv).value().coord);
        haDec = astroFormat_->haDec_000(hdObsv);
        raDec = astroFormat_->haDec_000(coords.get(RDJNow).value().coord);
        axis = astroFormat_->axis_000(axes);
    }
    const std::string coordinates = trMount(QT_TRANSLATE_NOOP("mount", "Coordinates"));
    rows.push_back({coordinates, trMount(QT_TRANSLATE_NOOP("mount", "Azimuth/Altitude")), azAlt});
    rows.push_back({coordinates, trMount(QT_TRANSLATE_NOOP("mount", "H.A./Dec")), haDec});
    rows.push_back({coordinates, trMount(QT_TRANSLATE_NOOP("mount", "R.A./Dec")), raDec});
    rows.push_back({coordinates, trMount(QT_TRANSLATE_NOOP("mount", "Axis")), axis});

    const std::string polaris = trMount(QT_TRANSLATE_NOOP("mount", "Polaris"));
    rows.push_back({polaris, trMount(QT_TRANSLATE_NOOP("mount", "Clock Position")),
                    astroFormat_->pscopePos_00(astroCalc_->calcPolarisPolarScopeClockRad())});
    rows.push_back({polaris, trMount(QT_TRANSLATE_NOOP("mount", "Hour Angle")),
                    astroFormat_->ha_01(astroCalc_->calcPolarisHaRad())});

    const std::time_t now = astroClock_->time_t();
    std::tm local{};
    std::tm utc{};
    // Both broken-down times come from one time_t, so local and Greenwich time show the same
    // instant; the local one follows the process's time zone.
    localtime_r(&now, &local);
    gmtime_r(&now, &utc);
    const std::string time = trMount(QT_TRANSLATE_NOOP("mount", "Time"));
    rows.push_back({time, trMount(QT_TRANSLATE_NOOP("mount", "LMST")), astroFormat_->ha_000(astroCalc_->lmstRad())});
    rows.push_back({time, trMount(QT_TRANSLATE_NOOP("mount", "GMST")), astroFormat_->ha_000(astroCalc_->gmstRad())});
    rows.push_back({time, trMount(QT_TRANSLATE_NOOP("mount", "Local Time")), astroFormat_->time_000(local)});
    rows.push_back({time, trMount(QT_TRANSLATE_NOOP("mount", "Greenwich Time")), astroFormat_->time_000tz(utc)});

    const std::string gap = "   ";
    auto term = [](const std::string& name, double amin) { return name + "=" + alignmentTermText(amin); };
    const std::string alignment = trMount(QT_TRANSLATE_NOOP("mount", "Alignment"));
    // The six pointing-model terms fill two unlabelled rows of three, with three spaces between
    // terms, e.g. "ID=1°05.3′   CH=-30.0′   NP=00.0′".
    rows.push_back({alignment, "",
                    term(trMount(QT_TRANSLATE_NOOP("mount", "ID")), alignmentData_->idAmin()) + gap
                        + term(trMount(QT_TRANSLATE_NOOP("mount", "CH")), alignmentData_->chAmin()) + gap
                        + term(trMount(QT_TRANSLATE_NOOP("mount", "NP")), alignmentData_->npAmin())});
    rows.push_back({alignment, "",
                    term(trMount(QT_TRANSLATE_NOOP("mount", "Mel")), alignmentData_->melAmin()) + gap
                        + term(trMount(QT_TRANSLATE_NOOP("mount", "Maz")), alignmentData_->mazAmin()) + gap
                        + term(trMount(QT_TRANSLATE_NOOP("mount", "Tilt")), alignmentData_->tiltAmin())});

    // The mount may have gone meanwhile: read it again.
    const std::shared_ptr<IMount> versionMount = mountConnection_->mountShared();
    const std::string version = trMount(QT_TRANSLATE_NOOP("mount", "Version"));
    rows.push_back({version, trMount(QT_TRANSLATE_NOOP("mount", "App")), appVersionText_});
    // Only the first axis's motor controller is asked; the value is empty when no mount remains.
    rows.push_back({version, trMount(QT_TRANSLATE_NOOP("mount", "Motor Board")),
                    versionMount ? motorControllerVersionText(versionMount->mcVersion(AXIS1)) : std::string()});

    model_->notifyChange();
}

}  // namespace Telk
