#pragma once

#include <QObject>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/threads/CallbackList.h"

namespace Telk {

class CameraSettings;

// The QML video output a camera shows its preview in; held weakly.
using SkyCameraUi = QPointer<QObject>;

// A camera for photographing the sky: preview, time-stamped JPEG capture
// and the mapping of screen points to image pixels.
class ISkyCamera {
public:
    struct Photo {
        bool ok = false;  // the image was saved
    };
    using PhotoCallback = std::function<void(const Photo&)>;

    virtual ~ISkyCamera() = default;

    virtual void setPreviewEnabled(bool on) = 0;
    // Captures one photo; the callback hears whether it was saved. A newer
    // capture replaces the callback of one still pending.
    virtual void startPhotoCapture(PhotoCallback callback) = 0;
    // A point of the video output to a pixel of the camera's image.
    virtual std::array<double, 2> toImageXy(std::array<double, 2> xy) = 0;
    virtual void setUi(SkyCameraUi ui) = 0;
    virtual bool active() const = 0;
    virtual void setActive(bool on) = 0;
    // Null while the camera is not active.
    virtual std::shared_ptr<CameraSettings> cameraSettings() const = 0;
    // A diagnostic text of the camera's state and abilities, UTF-8.
    virtual std::string infoString() const = 0;

    // Called when the camera became active and its settings were applied.
    CallbackList<void()> changed;
};

// A sky camera as a QObject, for QML.
class ISkyCameraImpl : public QObject, public ISkyCamera {
    Q_OBJECT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
public:
    using QObject::QObject;

signals:
    void activeChanged();
};

// Chooses among the device's cameras. No implementation is built.
class ISkyCameraManager : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual std::shared_ptr<ISkyCameraImpl> camera() const = 0;

signals:
    void cameraChanged();
};

}  // namespace Telk
