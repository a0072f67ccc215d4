/*
 * Shows the connected mount's tracking as one TrackingStatus choice for QML and carries a choice
 * back to the mount. A change of mount and a change of its tracking both re-emit
 * trackingStatusChanged, so QML then re-reads both the status and the target name. Each call
 * fetches the current mount anew: with none, reads give Idle or an empty name, and a write does
 * nothing.
 */
#include "procedures/tracking/TrackingUI.h"

#include "mount/connect/IMountConnection.h"

namespace Telk {

TrackingUI::TrackingUI(std::shared_ptr<IMountConnection> mountConnection)
    : mountConnection_(std::move(mountConnection))
{
    connect(mountConnection_.get(), &IMountConnection::mountChanged_q, this, &TrackingUI::trackingStatusChanged);
    connect(mountConnection_.get(), &IMountConnection::trackingChanged, this, &TrackingUI::trackingStatusChanged);
}

TrackingUI::~TrackingUI() = default;

// Tracking switched off reads as Idle whatever rate is stored; enabled tracking with no rate reads
// as PointAndTrack.
TrackingStatus_::E TrackingUI::trackingStatus()
{
    const std::shared_ptr<IMount> mount = mountConnection_->mountShared();
    if (!mount || !mount->trackingEnabled())
        return TrackingStatus_::Idle;
    const Nullable<TrackingRate> rate = mount->trackingRate();
    if (!rate)
        return TrackingStatus_::PointAndTrack;
    // Sidereal, and any rate not listed here, ends at the Sidereal return below.
    switch (rate.value()) {
    case TrackingRate::Lunar:
        return TrackingStatus_::Lunar;
    case TrackingRate::Solar:
        return TrackingStatus_::Solar;
    case TrackingRate::Sidereal:
        break;
    }
    return TrackingStatus_::Sidereal;
}

// Empty with no mount, or with no point-and-track target set.
QString TrackingUI::pointAndTrackTarget()
{
    const std::shared_ptr<IMount> mount = mountConnection_->mountShared();
    if (!mount)
        return {};
    const Nullable<MountTarget> target = mount->pointAndTrackTarget();
    if (!target)
        return {};
    return QString::fromStdString(target.value().name);
}

void TrackingUI::setTrackingStatus(TrackingStatus_::E value)
{
    const std::shared_ptr<IMount> mount = mountConnection_->mountShared();
    if (!mount)
        return;
    // Idle only disables tracking and leaves the stored rate alone. The three rate choices set the
    // rate before tracking is enabled.
    switch (value) {
    case TrackingStatus_::Idle:
        mount->setTrackingEnabled(false);
        return;
    case TrackingStatus_::Sidereal:
        mount->setTrackingRate(TrackingRate::Sidereal);
        break;
    case TrackingStatus_::Lunar:
        mount->setTrackingRate(TrackingRate::Lunar);
        break;
    case TrackingStatus_::Solar:
        mount->setTrackingRate(TrackingRate::Solar);
        break;
    default:
        // PointAndTrack, and any value QML may pass that names no choice.
        return;
    }
    // Reached only from the three rate cases.
    mount->setTrackingEnabled(true);
}

}  // namespace Telk
