#pragma once

#include <QCompass>
#include <QTiltSensor>
#include <QTimer>
#include <deque>
#include <memory>

#include "astro/format/IAstroFormat.h"
#include "core/math/IMagneticDeclination.h"
#include "mount/IOriSensor.h"
#include "pointing/model/CMatrix.h"
#include "pointing/model/VECTOR.h"

namespace Telk {

// The orientation sensor over the platform's compass and tilt sensor (Qt
// Sensors). The compass gives the magnetic azimuth of the screen's top edge;
// the screen orientation at the time of the reading, a device held face down
// and the site's magnetic declination turn it into the azimuth from true
// north. The tilt's rotation about x is the pointing altitude.
class OriSensor : public IOriSensor {
    Q_OBJECT
    Q_PROPERTY(QString tiltReadingString READ tiltReadingString NOTIFY sensorChanged)
    Q_PROPERTY(QString compassReadingString READ compassReadingString NOTIFY sensorChanged)
public:
    // The primary screen's orientation now.
    using ScreenOrientationSource = std::function<Qt::ScreenOrientation()>;

    // Without a source the primary screen is asked (primary orientation when
    // there is no screen).
    OriSensor(std::shared_ptr<IAstroFormat> format, std::shared_ptr<IMagneticDeclination> declination,
              ScreenOrientationSource screenOrientation = {}, QObject* parent = nullptr);
    ~OriSensor() override;

    void requestOne(Callback callback) override;
    void requestPeriodicUpdate(bool value) override;
    bool periodicUpdating() const override { return timer_->isActive(); }
    Nullable<U_ASTRO_COORD> azAlt() override;
    std::string azAltString() override;
    QString qAzAltString() override { return QString::fromStdString(azAltString()); }
    Nullable<U_ASTRO_COORD> cameraAxis_azAlt() const override;

    // Diagnostics: how the last readings became the result.
    QString tiltReadingString() const;
    QString compassReadingString() const;

    // A present flag and an angle in degrees; with info, the working too.
    struct Deg {
        bool present = false;
        double deg = 0;
    };
    Deg azDeg(QString* info) const;
    Deg altDeg(QString* info) const;
    Deg cameraAxis_altDeg(QString* info) const;

    // The device frame (P): x along the screen's right edge, y along its top
    // edge, z out of the screen. The horizon frame (H) has z up.
    //
    // The direction of gravity in the device frame, a unit vector; empty
    // without a tilt reading.
    Nullable<VECTOR> get_coordP_g_unit() const;
    // From the device frame towards the horizon frame: Rx(xRotation) x
    // Ry(yRotation). It takes gravity straight down for a tilt about either
    // axis alone. Needs a tilt reading: without one it throws
    // std::logic_error.
    CMatrix get_coordP_to_coordH() const;
    // True north in the horizon frame. The compass gives only an azimuth,
    // not a field vector, so there is none: always empty.
    Nullable<VECTOR> get_coordH_trueNorth() const;

private:
    struct CompassReading {
        double azimuthDeg;  // from magnetic north
        double calibrationLevel;
        Qt::ScreenOrientation screen;
    };
    struct TiltReading {
        double xRotationDeg;
        double yRotationDeg;
        Qt::ScreenOrientation screen;
    };

    void clearReadings();
    bool startSensors();
    void stopSensors();
    void receivedCompass();
    void receivedTilt();
    void receive_end();
    void answerAll(const Nullable<U_ASTRO_COORD>& value);

    std::shared_ptr<IAstroFormat> format_;
    std::shared_ptr<IMagneticDeclination> declination_;
    ScreenOrientationSource screenOrientation_;
    std::shared_ptr<QCompass> compass_;
    std::shared_ptr<QTiltSensor> tilt_;
    std::shared_ptr<QTimer> timer_;
    std::deque<Callback> queue_;
    Nullable<CompassReading> compassReading_;
    Nullable<TiltReading> tiltReading_;
};

}  // namespace Telk
