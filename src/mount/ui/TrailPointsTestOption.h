#pragma once

#include <QObject>
#include <atomic>

namespace Telk {

// Whether trail-point lists carry absolute axis speeds: a test switch, read
// by the trail-point list maker for every list it makes. False at start;
// not kept beyond the run.
extern std::atomic<bool> Global_TelkTrailPointsTrackerUseAbsSpeed;

// The switch as a QML property for the developer page
// ("inj_trailPointsTestOption").
class TrailPointsTestOption : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool useAbsSpeed READ useAbsSpeed NOTIFY valueChanged)
public:
    using QObject::QObject;

    bool useAbsSpeed() const { return Global_TelkTrailPointsTrackerUseAbsSpeed.load(); }
    // Stores the value and announces it, also when unchanged.
    Q_INVOKABLE void setUseAbsSpeed(bool on);

signals:
    void valueChanged();
};

}  // namespace Telk
