/*
 * Drives one Qt Multimedia camera for the sky camera interface. setActive records the wish and,
 * when switching on, emits a signal connected to cameraPermission; the grant check here always
 * answers yes, so setActive_assume then builds the camera and its settings, the capture session
 * and the image capture on first use and switches the camera on. The camera's activeChanged signal
 * reapplies the stored settings. Photos go to the path the photo store names, and the single
 * pending callback is answered once by finishCapture from the saved signal, the error signal or a
 * failed start.
 */
#include "peripherals/QtSkyCamera.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <QRectF>
#include <QVideoFrame>
#include <QVideoFrameFormat>
#include <QVideoSink>
#include <chrono>
#include <ctime>

namespace Telk {

namespace {

// Desktop Linux asks no per-application permission for a camera: the access
// rights of its device node decide, and opening it reports a refusal as a
// camera error.
bool cameraPermissionGranted() { return true; }

std::string text(const QString& s) { return s.toStdString(); }

// Only automatic and manual exposure are named; every other mode reads as Other.
const char* exposureModeText(QCamera::ExposureMode m)
{
    switch (m) {
    case QCamera::ExposureAuto: return "Auto";
    case QCamera::ExposureManual: return "Manual";
    default: return "Other";
    }
}

// The file name of a logged photo: local time to the second, then its
// milliseconds.
std::string timeStampedName()
{
    // Year, month and day, a dash, hour, minute and second, then the milliseconds padded to three
    // digits, so 7 ms ends the name in 007.
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    return fmt::format("{:%Y%m%d-%H%M%S}{:03}", fmt::localtime(seconds), ms);
}

}  // namespace

QtSkyCamera::QtSkyCamera(std::shared_ptr<PhotoStore> photoStore, std::shared_ptr<IKVStore> store,
                         const QVariant& device, QObject* parent)
    : ISkyCameraImpl(parent),
      photoStore_(std::move(photoStore)),
      store_(std::move(store)),
      device_(device.value<QCameraDevice>())
{
    // Sender and receiver are the same object on one thread, so the default connection is direct
    // and cameraPermission runs inside setActive.
    connect(this, &QtSkyCamera::requestCameraPermission, this, &QtSkyCamera::cameraPermission);
}

QtSkyCamera::~QtSkyCamera()
{
    // The video output is detached before anything is destroyed; capture and settings go before
    // the camera they refer to, and the session last.
    if (session_)
        session_->setVideoOutput(nullptr);
    capture_.reset();
    settings_.reset();
    camera_.reset();
    session_.reset();
}

bool QtSkyCamera::active() const { return camera_ && camera_->isActive(); }

void QtSkyCamera::setActive(bool on)
{
    // wish_ is set on both paths, so a pending permission answer can see that the camera was
    // switched off meanwhile.
    wish_ = on;
    if (!on)
        setActive_assume(false);
    else
        emit requestCameraPermission();
}

void QtSkyCamera::cameraPermission()
{
    if (!wish_)  // switched off again while the answer was pending
        return;
    if (cameraPermissionGranted())
        setActive_assume(true);
}

void QtSkyCamera::setActive_assume(bool on)
{
    if (on == active())
        return;
    if (!on) {
        // Switching off keeps the camera, settings, session and capture objects; the next
        // activation reuses them.
        if (camera_)
            camera_->setActive(false);
        if (session_)
            session_->setVideoOutput(nullptr);
        setUiVisible(false);
        return;
    }

    // The camera and its settings are built even for a null device, so cameraSettings() is
    // non-null after the first activation attempt.
    if (!camera_) {
        camera_ = std::make_unique<QCamera>(device_);
        settings_ = std::make_shared<QtCameraSettings>(camera_.get(), store_);
        connect(camera_.get(), &QCamera::activeChanged, this, &QtSkyCamera::cameraActiveChanged);
    }
    // Without a camera device there is nothing to capture from. The media
    // backend would build its pipeline around a stand-in source anyway, and
    // that pipeline was seen to deadlock while being set up under load.
    if (device_.isNull())
        return;
    if (!session_) {
        session_ = std::make_unique<QMediaCaptureSession>();
        session_->setCamera(camera_.get());

        capture_ = std::make_unique<QImageCapture>();
        // The saved signal and any real error both end the pending capture through finishCapture.
        connect(capture_.get(), &QImageCapture::imageSaved, this, [this](int, const QString&) { finishCapture(true); });
        connect(capture_.get(), &QImageCapture::errorOccurred, this,
                [this](int, QImageCapture::Error error, const QString&) {
                    if (error != QImageCapture::NoError)
                        finishCapture(false);
                });
        session_->setImageCapture(capture_.get());
    }
    // Format and extension are set on every activation so the file name always matches what is
    // written.
    capture_->setFileFormat(QImageCapture::JPEG);
    photoStore_->setExtension(".jpg");
    // The preview is attached only when a UI item was given through setUi.
    if (ui_) {
        ui_->setProperty("visible", true);
        session_->setVideoOutput(ui_.data());
    }
    camera_->setActive(true);
}

void QtSkyCamera::cameraActiveChanged(bool isActive)
{
    // On activation the stored exposure time and ISO are applied again and focus is switched to
    // automatic, replacing the infinity focus chosen in the settings' constructor.
    if (isActive) {
        // Some cameras forget manual values across a restart.
        settings_->applyStored();
        camera_->setFocusMode(QCamera::FocusModeAuto);
        changed();
    }
    emit activeChanged();
}

void QtSkyCamera::setUiVisible(bool visible)
{
    if (ui_)
        ui_->setProperty("visible", visible);
}

void QtSkyCamera::setPreviewEnabled(bool on)
{
    if (!session_)
        return;
    session_->setVideoOutput(on && ui_ ? ui_.data() : nullptr);
}

void QtSkyCamera::startPhotoCapture(PhotoCallback callback)
{
    pending_ = std::move(callback);
    // The time-stamped name is chosen before the check below, so even a capture that fails at once
    // gets a fresh name when logging is on.
    if (photoStore_->logging())
        photoStore_->setFileName(timeStampedName());
    // Without an active camera there is nothing to capture from.
    if (!capture_ || !active()) {
        // Without an active camera the callback is answered at once with a failure.
        finishCapture(false);
        return;
    }
    capture_->captureToFile(QString::fromStdString(photoStore_->photoPath()));
}

void QtSkyCamera::finishCapture(bool ok)
{
    // The callback is taken out before it runs, so a second finish signal finds nothing and the
    // callback may start a new capture.
    PhotoCallback cb;
    cb.swap(pending_);
    if (cb)
        cb(Photo {ok});
}

std::array<double, 2> QtSkyCamera::toImageXy(std::array<double, 2> xy)
{
    // Without a video output there is no picture to map onto.
    if (!ui_)
        return xy;
    // Maps a point in the output item onto source pixels: with content at x 0, y 60, size 1080 by
    // 810, and a 4000 by 3000 source, the point (540, 465) becomes (2000, 1500).
    const QRectF content = ui_->property("contentRect").toRectF();
    const QRectF source = ui_->property("sourceRect").toRectF();
    int rotation = 0;
    if (auto* sink = ui_->property("videoSink").value<QVideoSink*>())
        rotation = static_cast<int>(sink->videoFrame().rotationAngle());
    double srcW = source.width();
    double srcH = source.height();
    // At 90 or 270 degrees the frame is turned, so the source's width and height swap before
    // scaling.
    if (rotation != 0 && rotation != 180)
        std::swap(srcW, srcH);
    // An empty content area gives no scale, so the point comes back unchanged.
    if (content.width() <= 0 || content.height() <= 0)
        return xy;
    return {(xy[0] - content.x()) * srcW / content.width(), (xy[1] - content.y()) * srcH / content.height()};
}

std::string QtSkyCamera::infoString() const
{
    // Without a camera object only one line is returned; after that, lines with the camera's
    // state, ISO, exposure, focus and zoom ranges, the current format, each format the device
    // offers and the capture's state.
    if (!camera_)
        return "QCamera: none (the camera is not active)\n";
    const QCamera& c = *camera_;
    const auto has = [&c](QCamera::Feature f) { return bool(c.supportedFeatures() & f); };
    std::string s = fmt::format("QCamera::isAvailable() ={}\nQCamera::isActive() ={}\nQCamera::errorString() ={}\n\n",
                                c.isAvailable(), c.isActive(), text(c.errorString()));
    s += fmt::format("QCamera::Feature::IsoSensitivity ={}\n  isoSensitivity ={}\n  range ={} ~ {}\n\n",
                     has(QCamera::Feature::IsoSensitivity), c.isoSensitivity(), c.minimumIsoSensitivity(),
                     c.maximumIsoSensitivity());
    s += fmt::format(
        "QCamera::Feature::ManualExposureTime ={}\n  exposureMode ={}\n  exposureTime ={}\n  range ={} ~ {}\n\n",
        has(QCamera::Feature::ManualExposureTime), exposureModeText(c.exposureMode()), c.exposureTime(),
        c.minimumExposureTime(), c.maximumExposureTime());
    s += fmt::format("QCamera::Feature::FocusDistance ={}\n  focusMode ={}\n  focusDistance ={}\n  zoomFactor ={}\n"
                     "  zoom range ={} ~ {}\n\n",
                     has(QCamera::Feature::FocusDistance), static_cast<int>(c.focusMode()), c.focusDistance(),
                     c.zoomFactor(), c.minimumZoomFactor(), c.maximumZoomFactor());
    const QCameraFormat current = c.cameraFormat();
    s += fmt::format("QCamera::cameraFormat().pixelFormat ={} {}x{}\n",
                     text(QVideoFrameFormat::pixelFormatToString(current.pixelFormat())), current.resolution().width(),
                     current.resolution().height());
    const QList<QCameraFormat> formats = c.cameraDevice().videoFormats();
    for (qsizetype i = 0; i < formats.size(); ++i) {
        const QCameraFormat& f = formats[i];
        s += fmt::format("  [{:2}]: pixelFormat={} {}x{} {}~{}fps\n", i,
                         text(QVideoFrameFormat::pixelFormatToString(f.pixelFormat())), f.resolution().width(),
                         f.resolution().height(), f.minFrameRate(), f.maxFrameRate());
    }
    s += "\n";
    // The capture section appears only once a session has been built.
    if (capture_) {
        s += fmt::format("QImageCapture::isAvailable() ={}\n  isReadyForCapture ={}\n  errorString ={}\n",
                         capture_->isAvailable(), capture_->isReadyForCapture(), text(capture_->errorString()));
    }
    return s;
}

}  // namespace Telk
