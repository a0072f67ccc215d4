#pragma once

#include <QObject>

namespace Telk {

// What the axis objects need of the per-mount data: the fine speed
// adjustment factor that scales every slew speed.
class IPerMountDataBasic : public QObject {
    Q_OBJECT
    Q_PROPERTY(double speedFineAdjustmentFactor READ speedFineAdjustmentFactor WRITE setSpeedFineAdjustmentFactor
                   NOTIFY speedChanged)
public:
    using QObject::QObject;
    ~IPerMountDataBasic() override = default;

    virtual double speedFineAdjustmentFactor() = 0;
    virtual void setSpeedFineAdjustmentFactor(double f) = 0;

signals:
    void speedChanged();
};

}  // namespace Telk
