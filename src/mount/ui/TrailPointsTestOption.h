#pragma once

#include <QObject>
#include <atomic>

namespace Telk {

// Whether trail-point lists carry absolute axis speeds: a test switch, read
// by the trail-point list maker for every list it makes. False at start.
extern std::atomic<bool> Global_TelkTrailPointsTrackerUseAbsSpeed;

// The switch as a QML property for the test-trail page.
class TrailPointsTestOption : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool useAbsSpeed READ useAbsSpeed WRITE setUseAbsSpeed NOTIFY useAbsSpeedChanged)
public:
    using QObject::QObject;

    bool useAbsSpeed() const { return Global_TelkTrailPointsTrackerUseAbsSpeed.load(); }
    void setUseAbsSpeed(bool on);

signals:
    void useAbsSpeedChanged();
};

}  // namespace Telk
