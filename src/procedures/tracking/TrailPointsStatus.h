#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <memory>

namespace Telk {

class IAstroCalc;
class IAstroFormat;
class IMountConnection;

// The two position lines of the trail-points pop-up
// ("inj_trailPointsStatus"): where the mount points, as right ascension and
// declination of date and as observed azimuth and altitude. They refresh
// with every position report, and when the mount comes or goes, while at
// least one pop-up is open.
class TrailPointsStatus : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString targetPosition1 READ targetPosition1 NOTIFY valueChanged)
    Q_PROPERTY(QString targetPosition2 READ targetPosition2 NOTIFY valueChanged)
public:
    TrailPointsStatus(std::shared_ptr<IMountConnection> mountConnection, std::shared_ptr<IAstroFormat> astroFormat,
                      std::shared_ptr<IAstroCalc> astroCalc);

    QString targetPosition1();
    QString targetPosition2();
    // A pop-up opens / closes.
    Q_INVOKABLE void incActive();
    Q_INVOKABLE void decActive();

signals:
    void valueChanged();

private:
    std::shared_ptr<IMountConnection> mountConnection_;
    std::shared_ptr<IAstroFormat> astroFormat_;
    std::shared_ptr<IAstroCalc> astroCalc_;
    std::atomic<int> activeCount_{0};
};

}  // namespace Telk
