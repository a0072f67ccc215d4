#pragma once

#include <QGeoPositionInfo>
#include <QGeoPositionInfoSource>
#include <QPointer>
#include <functional>

#include "peripherals/ILocationSensor.h"

namespace Telk {

// The location sensor over the platform's positioning service. Each
// activation creates a new position source and each deactivation deletes it
// and forgets the reading. Main thread only.
class QtLocationSensor : public ILocationSensor {
    Q_OBJECT
public:
    // Makes the position source, parented to the given object; null when the
    // platform has none.
    using SourceFactory = std::function<QGeoPositionInfoSource*(QObject* parent)>;

    // Without a factory the platform's default source is used.
    explicit QtLocationSensor(SourceFactory factory = {}, QObject* parent = nullptr);
    ~QtLocationSensor() override;

    bool active() const override;
    void setActive(bool on) override;
    LocationSensorState_::E state() const override { return state_; }
    Nullable<LocationSensorReading> reading() const override { return reading_; }

private:
    void positionUpdated(const QGeoPositionInfo& info);
    void error(QGeoPositionInfoSource::Error e);
    void changeState(LocationSensorState_::E s);
    void dropSource();

    SourceFactory factory_;
    QPointer<QGeoPositionInfoSource> source_;
    Nullable<LocationSensorReading> reading_;
    LocationSensorState_::E state_ = LocationSensorState_::NoSignalForNow;
};

}  // namespace Telk
