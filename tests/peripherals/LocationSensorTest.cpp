/*
 * Checks QtLocationSensor against a scripted QGeoPositionInfoSource. The sensor calls a factory on
 * activation to get a source under the parent it supplies, starts it, and turns its positions and
 * errors into a reading, a state and changed signals. The fixture's factory counts its calls and
 * keeps the source in a QPointer, so a test sees how many sources were made and whether the last
 * one was deleted.
 */
#include <gtest/gtest.h>

#include <QGeoCoordinate>
#include <QGeoPositionInfo>
#include <QGeoPositionInfoSource>
#include <QPointer>
#include <QSignalSpy>
#include <cmath>

#include "peripherals/QtLocationSensor.h"

using namespace Telk;

namespace {

// A position source the test drives: it reports what the test tells it to.
class ScriptedSource : public QGeoPositionInfoSource {
public:
    explicit ScriptedSource(QObject* parent) : QGeoPositionInfoSource(parent) {}

    // The default NaN altitude builds a two-dimensional coordinate, which the sensor reports as
    // altitude 0.0.
    void report(double latDeg, double longDeg, double alt = qQNaN())
    {
        const QGeoCoordinate c = std::isnan(alt) ? QGeoCoordinate(latDeg, longDeg)
                                                 : QGeoCoordinate(latDeg, longDeg, alt);
        emit positionUpdated(QGeoPositionInfo(c, QDateTime::currentDateTimeUtc()));
    }
    void fail(Error e) { emit errorOccurred(e); }

    QGeoPositionInfo lastKnownPosition(bool) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return NoError; }
    // The other overrides return fixed values; only starting and stopping are recorded.
    void startUpdates() override { started = true; }
    void stopUpdates() override { started = false; }
    void requestUpdate(int) override {}

    bool started = false;
};

class LocationSensorTest : public ::testing::Test {
protected:
    // Runs on every activation: it counts the call and returns a new source parented to the object
    // the sensor passes in.
    QtLocationSensor sensor {[this](QObject* parent) {
        ++created;
        source = new ScriptedSource(parent);
        return source.data();
    }};
    QPointer<ScriptedSource> source;
    int created = 0;
};

TEST_F(LocationSensorTest, PositionBecomesAReadingWithLongitudePositiveWest)
{
    QSignalSpy spy(&sensor, &ILocationSensor::changed);
    EXPECT_EQ(sensor.state(), LocationSensorState_::NoSignalForNow);
    EXPECT_TRUE(sensor.readingVariant().isNull());

    sensor.setActive(true);
    sensor.setActive(true);
    // The second setActive(true) creates no second source and emits no second change.
    EXPECT_EQ(created, 1);
    EXPECT_EQ(spy.count(), 1);
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->started);
    EXPECT_TRUE(sensor.reading().isNull());

    source->report(48.0, 11.5);  // 11.5 degrees east, no altitude
    ASSERT_TRUE(sensor.reading().hasValue());
    // 11.5 × π/180 ≈ 0.2007, negated because longitude is positive west; 48 degrees north gives
    // 0.8378 rad.
    EXPECT_NEAR(sensor.reading().value().longitudeRad, -0.2007, 1e-4);
    EXPECT_NEAR(sensor.reading().value().latitudeRad, 0.8378, 1e-4);
    EXPECT_EQ(sensor.reading().value().altitudeMeter, 0.0);
    EXPECT_EQ(sensor.state(), LocationSensorState_::HasSignal);
    EXPECT_EQ(spy.count(), 2);

    // Each position counts, even the same one.
    source->report(48.0, 11.5, 520.0);
    EXPECT_EQ(sensor.reading().value().altitudeMeter, 520.0);
    EXPECT_EQ(spy.count(), 3);
    EXPECT_TRUE(sensor.readingVariant().canConvert<LocationSensorReading>());
}

TEST_F(LocationSensorTest, ErrorsSetTheStateAndKeepTheReading)
{
    sensor.setActive(true);
    source->report(10, 20);
    QSignalSpy spy(&sensor, &ILocationSensor::changed);
    struct Case {
        QGeoPositionInfoSource::Error error;
        LocationSensorState_::E state;
    };
    // Starting from HasSignal, each case sets the state shown. Five cases change it; NoError
    // leaves the state as it was and emits nothing.
    const Case cases[] = {
        {QGeoPositionInfoSource::AccessError, LocationSensorState_::NoPermission},
        {QGeoPositionInfoSource::ClosedError, LocationSensorState_::NoSensor},
        {QGeoPositionInfoSource::UnknownSourceError, LocationSensorState_::NoSignalAlways},
        {QGeoPositionInfoSource::UpdateTimeoutError, LocationSensorState_::NoSignalForNow},
        {QGeoPositionInfoSource::NoError, LocationSensorState_::NoSignalForNow},  // no change
        // An error a later Qt may add. The enumeration has no fixed
        // underlying type, so it holds only the values 0 to 7: a cast of
        // anything beyond is undefined.
        {static_cast<QGeoPositionInfoSource::Error>(5), LocationSensorState_::NoSignalAlways},
    };
    for (const Case& c : cases) {
        source->fail(c.error);
        EXPECT_EQ(sensor.state(), c.state) << int(c.error);
    }
    EXPECT_EQ(spy.count(), 5);  // NoError changed nothing
    // The reading from report(10, 20) survives every error.
    EXPECT_TRUE(sensor.reading().hasValue());

    // The same state twice emits once.
    source->fail(QGeoPositionInfoSource::AccessError);
    source->fail(QGeoPositionInfoSource::AccessError);
    EXPECT_EQ(spy.count(), 6);
}

TEST_F(LocationSensorTest, DeactivationDeletesTheSourceAndForgetsTheReading)
{
    sensor.setActive(true);
    source->report(10, 20);
    QSignalSpy spy(&sensor, &ILocationSensor::changed);
    sensor.setActive(false);
    // The QPointer turns null because deactivation deleted the source.
    EXPECT_FALSE(source);  // deleted
    EXPECT_FALSE(sensor.active());
    EXPECT_TRUE(sensor.reading().isNull());
    EXPECT_EQ(sensor.state(), LocationSensorState_::NoSignalForNow);
    EXPECT_EQ(spy.count(), 1);
    sensor.setActive(false);
    // A second deactivation changes nothing and emits nothing.
    EXPECT_EQ(spy.count(), 1);

    sensor.setActive(true);
    EXPECT_EQ(created, 2);  // a new source for each activation
}

TEST(LocationSensorWithoutPositioning, StaysInactive)
{
    // A factory that returns no source: activation fails quietly, the sensor stays inactive and
    // nothing is emitted.
    QtLocationSensor sensor([](QObject*) -> QGeoPositionInfoSource* { return nullptr; });
    QSignalSpy spy(&sensor, &ILocationSensor::changed);
    sensor.setActive(true);
    EXPECT_FALSE(sensor.active());
    EXPECT_EQ(sensor.state(), LocationSensorState_::NoSignalForNow);
    EXPECT_EQ(spy.count(), 0);
}

}  // namespace
