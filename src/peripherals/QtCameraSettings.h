#pragma once

#include <QCamera>
#include <QPointer>

#include "peripherals/CameraSettings.h"

namespace Telk {

// The settings applied to one Qt Multimedia camera. On construction the
// flash goes off, manual exposure and focus at infinity are chosen where the
// camera has them, and the stored exposure time and ISO are applied. Values
// outside the camera's range are ignored; -1 selects automatic. Main thread.
class QtCameraSettings : public CameraSettings {
    Q_OBJECT
public:
    QtCameraSettings(QCamera* camera, std::shared_ptr<IKVStore> store, QObject* parent = nullptr);

    float exposureTime() const override { return static_cast<float>(storedExposureTime()); }
    float minExposureTime() const override;
    float maxExposureTime() const override;
    void setExposureTime(float seconds) override;
    float iso() const override { return static_cast<float>(storedIso()); }
    float minIso() const override;
    float maxIso() const override;
    void setIso(float iso) override;
    float zoom() const override;
    float minZoom() const override;
    float maxZoom() const override;
    void setZoom(float zoom) override;
    int focusMode() const override;
    bool isFocusModeSupported(int mode) const override;
    void setFocusMode(int mode) override;
    int points() const override { return storedPoints(); }
    void setPoints(int points) override;

    // Applies the stored exposure time and ISO again without storing them.
    void applyStored();

private:
    QPointer<QCamera> camera_;
    bool persist_ = false;  // setters store and notify
};

}  // namespace Telk
