/*
 * Derives the device's orientation from a Qt compass and tilt sensor. receivedCompass and
 * receivedTilt store each reading together with the screen orientation at that moment. receive_end
 * answers the queued requestOne callbacks once both readings yield an azimuth, then stops the
 * sensors unless periodic updating or new requests still need them. requestPeriodicUpdate keeps
 * the sensors on and drives a 200 ms timer that emits sensorChanged. azDeg combines the compass
 * azimuth with a screen offset, a face-down flip and the magnetic declination; the altitude
 * methods derive their angles from the tilt rotations.
 */
#include "peripherals/OriSensor.h"

#include <fmt/format.h>

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "core/math/Angles.h"

namespace Telk {

namespace {

constexpr double kDegToRad = M_PI / 180.0;
constexpr int kPeriodMs = 200;

Qt::ScreenOrientation primaryScreenOrientation()
{
    // Under a plain QCoreApplication there is no screen, so PrimaryOrientation is returned, which
    // counts as portrait with offset 0.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            return screen->orientation();
    }
    return Qt::PrimaryOrientation;
}

bool uprightish(Qt::ScreenOrientation o)
{
    return o == Qt::PrimaryOrientation || o == Qt::PortraitOrientation || o == Qt::InvertedPortraitOrientation;
}

// Degrees to add to the compass azimuth so that it is the azimuth of the
// device's top edge in its natural (portrait) orientation.
int screenOffsetDeg(Qt::ScreenOrientation o)
{
    // Example: in landscape a compass azimuth of 10 becomes 100 before declination; orientations
    // not listed fall back to +90.
    switch (o) {
    case Qt::PrimaryOrientation:
    case Qt::PortraitOrientation: return 0;
    case Qt::InvertedPortraitOrientation: return 180;
    case Qt::InvertedLandscapeOrientation: return -90;
    case Qt::LandscapeOrientation:
    default: return 90;
    }
}

// asin(-cos y cos x): the altitude of the axis out of the screen's back.
double cameraAxisAltDeg(double xDeg, double yDeg)
{
    // Example: x=0, y=0 (lying face up) gives asin(-1) = -90, with the back pointing straight
    // down; x=90 gives 0, horizontal.
    return std::asin(-std::cos(yDeg * kDegToRad) * std::cos(xDeg * kDegToRad)) / kDegToRad;
}

}  // namespace

OriSensor::OriSensor(std::shared_ptr<IAstroFormat> format, std::shared_ptr<IMagneticDeclination> declination,
                     ScreenOrientationSource screenOrientation, QObject* parent)
    : IOriSensor(parent),
      format_(std::move(format)),
      declination_(std::move(declination)),
      screenOrientation_(screenOrientation ? std::move(screenOrientation) : primaryScreenOrientation),
      compass_(std::make_shared<QCompass>()),
      tilt_(std::make_shared<QTiltSensor>()),
      timer_(std::make_shared<QTimer>())
{
    timer_->setInterval(kPeriodMs);
    connect(timer_.get(), &QTimer::timeout, this, &IOriSensor::sensorChanged);

    compass_->setAlwaysOn(false);
    // Fixed axes: readings are relative to the device's natural orientation, and screen rotation
    // is accounted for here through screenOffsetDeg.
    compass_->setAxesOrientationMode(QSensor::FixedOrientation);
    connect(compass_.get(), &QSensor::readingChanged, this, &OriSensor::receivedCompass);

    tilt_->setAlwaysOn(false);
    connect(tilt_.get(), &QSensor::readingChanged, this, &OriSensor::receivedTilt);
}

OriSensor::~OriSensor()
{
    // Disconnecting first keeps a last readingChanged from stopping sensors from calling into this
    // object while it is being destroyed.
    disconnect(compass_.get(), nullptr, this, nullptr);
    disconnect(tilt_.get(), nullptr, this, nullptr);
    timer_->stop();
    stopSensors();
}

void OriSensor::clearReadings()
{
    compassReading_.reset();
    tiltReading_.reset();
}

// && short-circuits: the tilt sensor is not started when the compass fails, and callers then stop
// both sensors.
bool OriSensor::startSensors() { return compass_->start() && tilt_->start(); }

void OriSensor::stopSensors()
{
    compass_->stop();
    tilt_->stop();
}

void OriSensor::receivedCompass()
{
    const QCompassReading* r = compass_->reading();
    if (!r)
        return;
    // The orientation is captured with the reading so later maths uses the orientation that
    // matches it.
    compassReading_ = CompassReading {r->azimuth(), r->calibrationLevel(), screenOrientation_()};
    receive_end();
}

void OriSensor::receivedTilt()
{
    const QTiltReading* r = tilt_->reading();
    if (!r)
        return;
    tiltReading_ = TiltReading {r->xRotation(), r->yRotation(), screenOrientation_()};
    receive_end();
}

void OriSensor::receive_end()
{
    // azDeg is present only with both readings, so this waits for a complete pair and at least one
    // pending request.
    if (tiltReading_.isNull() || queue_.empty() || !azDeg(nullptr).present)
        return;
    answerAll(azAlt());
    // A callback may have asked again: its request keeps the sensors on.
    if (!periodicUpdating() && queue_.empty())
        stopSensors();
}

void OriSensor::answerAll(const Nullable<U_ASTRO_COORD>& value)
{
    std::deque<Callback> waiting;
    // Swapping first means callbacks that call requestOne fill a fresh queue_, which waits for the
    // next pair of readings.
    waiting.swap(queue_);
    for (Callback& cb : waiting)
        cb(value);
}

void OriSensor::requestOne(Callback callback)
{
    const bool hadReading = compassReading_.hasValue() || tiltReading_.hasValue();
    // Each request waits for a fresh pair of readings.
    clearReadings();
    queue_.push_back(std::move(callback));
    if (startSensors()) {
        // Emitting tells viewers that the cleared readings are gone.
        if (hadReading)
            emit sensorChanged();
        return;
    }
    stopSensors();
    // When the sensors cannot start, every waiting callback, including earlier ones, receives
    // null.
    answerAll({});
    if (hadReading)
        emit sensorChanged();
}

void OriSensor::requestPeriodicUpdate(bool value)
{
    const bool hadReading = compassReading_.hasValue() || tiltReading_.hasValue();
    clearReadings();
    const bool wasPeriodic = periodicUpdating();
    // Turning periodic mode off keeps the sensors running while requests are pending.
    if (!value) {
        timer_->stop();
        if (queue_.empty())
            stopSensors();
    } else if (startSensors()) {
        timer_->start();
    } else {
        stopSensors();
        timer_->stop();
    }
    if (hadReading)
        emit sensorChanged();
    // The signal fires only when the mode actually changed.
    if (wasPeriodic != periodicUpdating())
        emit periodicUpdatingChanged();
}

OriSensor::Deg OriSensor::azDeg(QString* info) const
{
    if (compassReading_.isNull() || tiltReading_.isNull())
        return {};
    const CompassReading& compass = compassReading_.value();
    int offset = screenOffsetDeg(compass.screen);
    bool flipped = false;
    if (uprightish(compass.screen)) {
        // Face down the compass's azimuth is that of the bottom edge.
        const double x = tiltReading_.value().xRotationDeg * kDegToRad;
        const double y = tiltReading_.value().yRotationDeg * kDegToRad;
        // This is the camera-axis altitude. When it is positive, the back faces up (e.g. x=180,
        // y=0 gives asin(1)=90), so 180 is added.
        if (std::asin(std::cos(x) * -std::cos(y)) / kDegToRad > 0) {
            offset += 180;
            flipped = true;
        }
    }
    const double magnetic = normalizedDeg(0, offset + compass.azimuthDeg);
    // declination_ must be set; it is dereferenced without a check. Adding it turns the magnetic
    // azimuth into a true one.
    const double declination = declination_->declinationDeg();
    const double ret = normalizedDeg(0, magnetic + declination);
    if (info) {
        *info = QString::fromStdString(fmt::format(
            "compass\n  uiOffsetDeg={}\n  magneticNorthDeg={:.3}\n  magneticDeclinationDeg={:.3}\n  ret={:.3}\n"
            "  compassFlipped={}\n  calibrationLevel={:.3}",
            offset, magnetic, declination, ret, flipped, compass.calibrationLevel));
    }
    return {true, ret};
}

OriSensor::Deg OriSensor::altDeg(QString* info) const
{
    if (tiltReading_.isNull())
        return {};
    const TiltReading& t = tiltReading_.value();
    double ret;
    // The tilt axis and sign used as altitude follow the screen orientation recorded with the
    // reading.
    switch (t.screen) {
    case Qt::LandscapeOrientation: ret = -t.yRotationDeg; break;
    case Qt::InvertedPortraitOrientation: ret = -t.xRotationDeg; break;
    case Qt::InvertedLandscapeOrientation: ret = t.yRotationDeg; break;
    default: ret = t.xRotationDeg; break;
    }
    if (info) {
        *info = QString::fromStdString(fmt::format("altDeg\n  xRotation={:.3} \n  yRotation={:.3} \n  ret={:.3}",
                                                   t.xRotationDeg, t.yRotationDeg, ret));
    }
    return {true, ret};
}

OriSensor::Deg OriSensor::cameraAxis_altDeg(QString* info) const
{
    if (tiltReading_.isNull())
        return {};
    const double ret = cameraAxisAltDeg(tiltReading_.value().xRotationDeg, tiltReading_.value().yRotationDeg);
    if (info)
        *info = QString::fromStdString(fmt::format("cameraAxis_altDeg\n  ret={:.3} \n", ret));
    return {true, ret};
}

Nullable<U_ASTRO_COORD> OriSensor::azAlt()
{
    if (tiltReading_.isNull())
        return {};
    const Deg az = azDeg(nullptr);
    if (!az.present)
        return {};
    // Takes the raw xRotation as the altitude, without altDeg's per-orientation choice; both
    // angles are in radians.
    return U_ASTRO_COORD {az.deg * kDegToRad, tiltReading_.value().xRotationDeg * kDegToRad};
}

Nullable<U_ASTRO_COORD> OriSensor::cameraAxis_azAlt() const
{
    if (tiltReading_.isNull())
        return {};
    const Deg az = azDeg(nullptr);
    if (!az.present)
        return {};
    const TiltReading& t = tiltReading_.value();
    return U_ASTRO_COORD {az.deg * kDegToRad, cameraAxisAltDeg(t.xRotationDeg, t.yRotationDeg) * kDegToRad};
}

Nullable<VECTOR> OriSensor::get_coordP_g_unit() const
{
    if (tiltReading_.isNull())
        return {};
    const double x = tiltReading_.value().xRotationDeg * kDegToRad;
    const double y = tiltReading_.value().yRotationDeg * kDegToRad;
    // The gravity unit vector in device axes; x=y=0 gives (0, 0, -1).
    return VECTOR {std::sin(y), -std::cos(y) * std::sin(x), -std::cos(y) * std::cos(x)};
}

CMatrix OriSensor::get_coordP_to_coordH() const
{
    // Precondition: a tilt reading must exist, since value() is called without a check.
    const TiltReading& t = tiltReading_.value();
    const double x = t.xRotationDeg * kDegToRad;
    const double y = t.yRotationDeg * kDegToRad;
    CMatrix rx = CMatrix::DiagMatrix(1);
    rx.at(1, 1) = std::cos(x);
    rx.at(1, 2) = -std::sin(x);
    rx.at(2, 1) = std::sin(x);
    rx.at(2, 2) = std::cos(x);
    CMatrix ry = CMatrix::DiagMatrix(1);
    ry.at(0, 0) = std::cos(y);
    ry.at(0, 2) = std::sin(y);
    ry.at(2, 0) = -std::sin(y);
    ry.at(2, 2) = std::cos(y);
    // Rotations about the x axis (indices 1,2) and the y axis (indices 0,2) built from the tilt
    // angles, returned as the product rx*ry.
    return rx * ry;
}

Nullable<VECTOR> OriSensor::get_coordH_trueNorth() const
{
    return {};
}

std::string OriSensor::azAltString()
{
    const Nullable<U_ASTRO_COORD> v = azAlt();
    // An empty string when there is no reading.
    return v ? format_->azAlt_0(v.value()) : std::string();
}

QString OriSensor::tiltReadingString() const
{
    QString alt, camera;
    altDeg(&alt);
    cameraAxis_altDeg(&camera);
    return alt + QLatin1Char('\n') + camera;
}

QString OriSensor::compassReadingString() const
{
    QString info;
    // Compass details exist only when both readings are present.
    if (!azDeg(&info).present)
        return QStringLiteral("<no reading>");
    return info;
}

}  // namespace Telk
