/*
 * Wraps a Qt position source behind the location sensor interface. setActive creates or drops the
 * source, positionUpdated turns each fix into a reading in radians, and error maps source errors
 * onto sensor states. State and reading change only in these places, and each change emits
 * changed; changeState skips a repeated state, positionUpdated never skips.
 */
#include "peripherals/QtLocationSensor.h"

#include <QGeoCoordinate>
#include <cmath>

namespace Telk {

QtLocationSensor::QtLocationSensor(SourceFactory factory, QObject* parent)
    : ILocationSensor(parent), factory_(std::move(factory))
{
    // An empty factory is replaced here, so factory_ is always callable afterwards.
    if (!factory_)
        factory_ = [](QObject* p) { return QGeoPositionInfoSource::createDefaultSource(p); };
}

QtLocationSensor::~QtLocationSensor() { dropSource(); }

bool QtLocationSensor::active() const { return !source_.isNull(); }

void QtLocationSensor::setActive(bool on)
{
    if (on == active())
        return;
    if (on) {
        // The source is parented to this object, so it is deleted with it as well.
        source_ = factory_(this);
        if (!source_)
            return;  // no positioning here: stays inactive, state unchanged
        connect(source_, &QGeoPositionInfoSource::positionUpdated, this, &QtLocationSensor::positionUpdated);
        connect(source_, &QGeoPositionInfoSource::errorOccurred, this, &QtLocationSensor::error);
        source_->startUpdates();
    } else {
        dropSource();
        reading_.reset();
        state_ = LocationSensorState_::NoSignalForNow;
    }
    emit changed();
}

void QtLocationSensor::dropSource()
{
    if (!source_)
        return;
    // Clearing source_ first makes active() false from here on, and disconnecting before stopping
    // means no late position or error reaches this object.
    QGeoPositionInfoSource* source = source_;
    source_ = nullptr;
    disconnect(source, nullptr, this, nullptr);
    source->stopUpdates();
    delete source;
}

void QtLocationSensor::positionUpdated(const QGeoPositionInfo& info)
{
    const QGeoCoordinate c = info.coordinate();
    LocationSensorReading r;
    // The longitude's sign is flipped: 90 degrees east becomes -π/2 radians, while a latitude of
    // 45 degrees becomes π/4.
    r.longitudeRad = -c.longitude() / 180.0 * M_PI;
    r.latitudeRad = c.latitude() / 180.0 * M_PI;
    // A fix without a height gives NaN altitude, which is stored as 0 meters.
    r.altitudeMeter = std::isnan(c.altitude()) ? 0.0 : c.altitude();
    reading_ = r;
    state_ = LocationSensorState_::HasSignal;
    emit changed();  // every position counts, even an unchanged one
}

void QtLocationSensor::error(QGeoPositionInfoSource::Error e)
{
    switch (e) {
    case QGeoPositionInfoSource::AccessError:
        changeState(LocationSensorState_::NoPermission);
        break;
    case QGeoPositionInfoSource::ClosedError:
        changeState(LocationSensorState_::NoSensor);
        break;
    // NoError leaves the state as it is and emits nothing.
    case QGeoPositionInfoSource::NoError:
        break;
    case QGeoPositionInfoSource::UpdateTimeoutError:
        changeState(LocationSensorState_::NoSignalForNow);
        break;
    case QGeoPositionInfoSource::UnknownSourceError:
    default:
        changeState(LocationSensorState_::NoSignalAlways);
        break;
    }
}

void QtLocationSensor::changeState(LocationSensorState_::E s)
{
    if (s == state_)
        return;
    state_ = s;
    emit changed();
}

}  // namespace Telk
