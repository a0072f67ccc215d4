/*
 * Applies exposure time, ISO, zoom and focus to one Qt camera and keeps exposure time, ISO and
 * points in the base class's store. The constructor sets the camera's fixed modes and replays the
 * stored exposure time and ISO while persisting is off, then turns persisting on, so startup
 * neither writes back nor emits changed. Every setter also works without a camera: the range
 * getters then give -1, which inRange reads as no bound, so values are still stored.
 */
#include "peripherals/QtCameraSettings.h"

namespace Telk {

namespace {

// The same -1 is what the range getters return without a camera, so automatic and no bound share
// one value.
constexpr float kAutomatic = -1;

// A bound of -1 means the camera gives none.
bool inRange(float v, float min, float max) { return (min == -1 || v >= min) && (max == -1 || v <= max); }

}  // namespace

QtCameraSettings::QtCameraSettings(QCamera* camera, std::shared_ptr<IKVStore> store, QObject* parent)
    : CameraSettings(std::move(store), parent), camera_(camera)
{
    if (camera_) {
        camera_->setFlashMode(QCamera::FlashOff);
        if ((camera_->supportedFeatures() & QCamera::Feature::ManualExposureTime)
            && camera_->isExposureModeSupported(QCamera::ExposureManual))
            camera_->setExposureMode(QCamera::ExposureManual);
        if (camera_->isFocusModeSupported(QCamera::FocusModeInfinity))
            camera_->setFocusMode(QCamera::FocusModeInfinity);
    }
    applyStored();
    persist_ = true;
}

void QtCameraSettings::applyStored()
{
    // The flag is saved and restored rather than set to true, so a call during construction leaves
    // it off and a later call from the camera's activation leaves it on, without either storing
    // the values it has just read.
    const bool persist = persist_;
    persist_ = false;
    setExposureTime(static_cast<float>(storedExposureTime()));
    setIso(static_cast<float>(storedIso()));
    persist_ = persist;
}

float QtCameraSettings::minExposureTime() const { return camera_ ? camera_->minimumExposureTime() : -1; }
float QtCameraSettings::maxExposureTime() const { return camera_ ? camera_->maximumExposureTime() : -1; }

// An out-of-range time is dropped silently, with nothing stored and no changed signal: with a
// range of 0.0001 to 30 seconds, a request for 60 returns here.
void QtCameraSettings::setExposureTime(float seconds)
{
    // -1 is the automatic marker, not a time to check against the range.
    if (seconds != kAutomatic && !inRange(seconds, minExposureTime(), maxExposureTime()))
        return;
    if (camera_) {
        if (seconds == kAutomatic)
            camera_->setAutoExposureTime();
        camera_->setManualExposureTime(seconds);
    }
    // Only user changes reach this branch; applyStored clears persist_ so replaying stored values
    // does not store them again.
    if (persist_) {
        storeExposureTime(seconds);
        emit changed();
    }
}

float QtCameraSettings::minIso() const { return camera_ ? static_cast<float>(camera_->minimumIsoSensitivity()) : -1; }
float QtCameraSettings::maxIso() const { return camera_ ? static_cast<float>(camera_->maximumIsoSensitivity()) : -1; }

void QtCameraSettings::setIso(float iso)
{
    if (iso != kAutomatic && !inRange(iso, minIso(), maxIso()))
        return;
    if (camera_) {
        if (iso == kAutomatic)
            camera_->setAutoIsoSensitivity();
        camera_->setManualIsoSensitivity(static_cast<int>(iso));
    }
    if (persist_) {
        storeIso(iso);
        emit changed();
    }
}

float QtCameraSettings::zoom() const { return camera_ ? camera_->zoomFactor() : -1; }
float QtCameraSettings::minZoom() const { return camera_ ? camera_->minimumZoomFactor() : -1; }
float QtCameraSettings::maxZoom() const { return camera_ ? camera_->maximumZoomFactor() : -1; }

// Zoom is applied but never stored, and changed is emitted whether or not persisting is on.
void QtCameraSettings::setZoom(float zoom)
{
    if (!inRange(zoom, minZoom(), maxZoom()))
        return;
    if (camera_)
        camera_->setZoomFactor(zoom);
    emit changed();
}

// The camera's focus mode as an int, or -1 without a camera.
int QtCameraSettings::focusMode() const { return camera_ ? static_cast<int>(camera_->focusMode()) : -1; }

bool QtCameraSettings::isFocusModeSupported(int mode) const
{
    return camera_ && camera_->isFocusModeSupported(static_cast<QCamera::FocusMode>(mode));
}

void QtCameraSettings::setFocusMode(int mode)
{
    if (camera_)
        camera_->setFocusMode(static_cast<QCamera::FocusMode>(mode));
}

// Points only live in the store; nothing about them is sent to the camera.
void QtCameraSettings::setPoints(int points)
{
    storePoints(points);
    emit changed();
}

}  // namespace Telk
