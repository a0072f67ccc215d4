#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "procedures/tracking/TrackingStatus.h"

namespace Telk {

class IMountConnection;

// The tracking page's model ("inj_trackingUI"): the mount's tracking as one
// choice, and the name of the point-and-track target. The status is read
// anew after every change of mount and of the mount's tracking settings.
class TrackingUI : public QObject {
    Q_OBJECT
    Q_PROPERTY(Telk::TrackingStatus_::E trackingStatus READ trackingStatus NOTIFY trackingStatusChanged)
    Q_PROPERTY(QString pointAndTrackTarget READ pointAndTrackTarget NOTIFY trackingStatusChanged)
public:
    explicit TrackingUI(std::shared_ptr<IMountConnection> mountConnection);
    ~TrackingUI() override;

    TrackingStatus_::E trackingStatus();
    QString pointAndTrackTarget();
    // PointAndTrack is started from an object's page, never here.
    Q_INVOKABLE void setTrackingStatus(Telk::TrackingStatus_::E value);

signals:
    void trackingStatusChanged();

private:
    std::shared_ptr<IMountConnection> mountConnection_;
};

}  // namespace Telk
