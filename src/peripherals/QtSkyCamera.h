#pragma once

#include <QCamera>
#include <QCameraDevice>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QVariant>
#include <memory>

#include "core/settings/IKVStore.h"
#include "peripherals/ISkyCamera.h"
#include "peripherals/PhotoStore.h"
#include "peripherals/QtCameraSettings.h"

namespace Telk {

// A sky camera over Qt Multimedia. The camera, its settings and the capture
// objects exist from activation on; activation first makes sure the camera
// may be used. Main thread only.
class QtSkyCamera : public ISkyCameraImpl {
    Q_OBJECT
public:
    // device: the QCameraDevice to use (a null device when the variant holds
    // none).
    QtSkyCamera(std::shared_ptr<PhotoStore> photoStore, std::shared_ptr<IKVStore> store, const QVariant& device,
                QObject* parent = nullptr);
    ~QtSkyCamera() override;

    void setPreviewEnabled(bool on) override;
    void startPhotoCapture(PhotoCallback callback) override;
    std::array<double, 2> toImageXy(std::array<double, 2> xy) override;
    void setUi(SkyCameraUi ui) override { ui_ = ui; }
    bool active() const override;
    void setActive(bool on) override;
    std::shared_ptr<CameraSettings> cameraSettings() const override { return settings_; }
    std::string infoString() const override;

    // Switches the camera on or off without asking for permission.
    void setActive_assume(bool on);
    void setUiVisible(bool visible);
    int getRotation() const { return 0; }

signals:
    void requestCameraPermission();

public slots:
    void cameraPermission();

private:
    void cameraActiveChanged(bool isActive);
    void finishCapture(bool ok);

    std::shared_ptr<PhotoStore> photoStore_;
    std::shared_ptr<IKVStore> store_;
    QCameraDevice device_;
    SkyCameraUi ui_;
    bool wish_ = false;  // the last setActive
    std::unique_ptr<QMediaCaptureSession> session_;
    std::unique_ptr<QCamera> camera_;
    std::shared_ptr<QtCameraSettings> settings_;
    std::unique_ptr<QImageCapture> capture_;
    PhotoCallback pending_;
};

}  // namespace Telk
