/*
 * Converts the mount's last reported HDObsv position into RDJNow and AzAltObsv coordinates through
 * astroCalc_, and formats each as one line through astroFormat_. activeCount_ counts the open
 * pop-ups. Position reports and mount changes emit valueChanged only while that count is above
 * zero. Opening a pop-up, and closing one while another stays open, also emit valueChanged.
 */
#include "procedures/tracking/TrailPointsStatus.h"

#include "astro/coords/IAstroCalc.h"
#include "astro/format/IAstroFormat.h"
#include "mount/connect/IMountConnection.h"

namespace Telk {

TrailPointsStatus::TrailPointsStatus(std::shared_ptr<IMountConnection> mountConnection,
                                     std::shared_ptr<IAstroFormat> astroFormat, std::shared_ptr<IAstroCalc> astroCalc)
    : mountConnection_(std::move(mountConnection)),
      astroFormat_(std::move(astroFormat)),
      astroCalc_(std::move(astroCalc))
{
    // The count is checked when the signal arrives, not when it is connected.
    const auto refreshWhileShown = [this] {
        if (activeCount_.load() > 0)
            emit valueChanged();
    };
    connect(mountConnection_.get(), &IMountConnection::positionChanged, this, refreshWhileShown);
    // A mount that goes takes its position with it: an open pop-up shows
    // none rather than the last one it read.
    connect(mountConnection_.get(), &IMountConnection::mountChanged_q, this, refreshWhileShown);
}

QString TrailPointsStatus::targetPosition1()
{
    const std::shared_ptr<IMount> mount = mountConnection_->mountShared();
    // With no mount, both lines are empty.
    if (!mount)
        return {};
    const AstroCoord rdJNow = astroCalc_->calcCoord({mount->lastHDObsv(), HDObsv}, RDJNow);
    return QString::fromStdString(astroFormat_->haDec_000(rdJNow.coord));
}

QString TrailPointsStatus::targetPosition2()
{
    const std::shared_ptr<IMount> mount = mountConnection_->mountShared();
    if (!mount)
        return {};
    const AstroCoord azAlt = astroCalc_->calcCoord({mount->lastHDObsv(), HDObsv}, AzAltObsv);
    return QString::fromStdString(astroFormat_->azAlt_000(azAlt.coord));
}

void TrailPointsStatus::incActive()
{
    // fetch_add returns the count before the increment, so every open from a count of zero or more
    // emits. For example, 0 to 1 emits, and the new pop-up reads the current lines.
    if (activeCount_.fetch_add(1) >= 0)
        emit valueChanged();
}

void TrailPointsStatus::decActive()
{
    // fetch_sub returns the count before the decrement: 2 to 1 emits because a pop-up is still
    // open, while 1 to 0 emits nothing.
    if (activeCount_.fetch_sub(1) >= 2)
        emit valueChanged();
}

}  // namespace Telk
