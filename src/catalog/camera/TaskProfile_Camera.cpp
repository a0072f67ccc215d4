/*
 * Holds one exposure group's settings and the countdown texts shown while it runs. The setters
 * emit valueChanged and setCurParam emits valueCurChanged; initParam emits both. A done flag makes
 * every countdown getter read a translated "Done".
 */
#include "catalog/camera/TaskProfile_Camera.h"

#include <QCoreApplication>
#include <cmath>

namespace Telk {

namespace {
// Formats a remaining time as whole seconds: 12.7 gives "12s", and -1 gives an empty text.
QString secondsLeft(double seconds)
{
    if (seconds == -1)
        return {};
    return QString::number(static_cast<long long>(seconds)) + QStringLiteral("s");
}
}  // namespace

TaskProfile_Camera::TaskProfile_Camera(QObject* parent) : ITaskProfile_Camera(parent) {}

void TaskProfile_Camera::set_exposureSec(double seconds)
{
    exposureSec_ = seconds;
    // Emitted on every call, even when the value is unchanged.
    emit valueChanged();
}

void TaskProfile_Camera::set_photoIntervalSec(double seconds)
{
    photoIntervalSec_ = seconds;
    emit valueChanged();
}

void TaskProfile_Camera::set_photos(int photos)
{
    photos_ = photos;
    emit valueChanged();
}

void TaskProfile_Camera::set_enExposure(bool enabled)
{
    enExposure_ = enabled;
    emit valueChanged();
}

ITaskProfile_Camera* TaskProfile_Camera::clone() const
{
    // The copy has no parent, so the caller owns it. Only the settings are copied, so its
    // countdown is blank and not done, and no signal fires.
    auto* copy = new TaskProfile_Camera;
    copy->exposureSec_ = exposureSec_;
    copy->photoIntervalSec_ = photoIntervalSec_;
    copy->photos_ = photos_;
    copy->enExposure_ = enExposure_;
    return copy;
}

void TaskProfile_Camera::initParam()
{
    exposureSec_ = kDefaultExposureSec;
    photoIntervalSec_ = kDefaultPhotoIntervalSec;
    photos_ = kDefaultPhotos;
    enExposure_ = true;
    exposureCur_.clear();
    photoIntervalCur_.clear();
    photosCur_.clear();
    done_ = false;
    emit valueChanged();
    emit valueCurChanged();
}

void TaskProfile_Camera::setCurParam(double exposureLeft, double pauseLeft, int photoCount)
{
    // photoCount -1 means finished: the texts are cleared and the getters read "Done". -2 clears
    // them without marking done. Example: (5, -1, 3) gives "5s", "" and "3".
    done_ = photoCount == -1;
    if (photoCount == -2 || photoCount == -1) {
        exposureCur_.clear();
        photoIntervalCur_.clear();
        photosCur_.clear();
    } else {
        exposureCur_ = secondsLeft(exposureLeft);
        photoIntervalCur_ = secondsLeft(pauseLeft);
        photosCur_ = QString::number(photoCount);
    }
    emit valueCurChanged();
}

QString TaskProfile_Camera::doneText()
{
    return QCoreApplication::translate("mount", "Done");
}

bool TaskProfile_Camera::isWholeSeconds(double seconds)
{
    // isfinite rejects NaN and infinity first; after that 1 passes, and 0 and 2.5 fail.
    return std::isfinite(seconds) && seconds >= 1.0 && seconds == std::floor(seconds);
}

QString TaskProfile_Camera::invalidValues() const
{
    // The countdowns step by whole seconds and end at exactly 0: a
    // fraction or a 0 would keep a group (and perhaps the shutter) going
    // for ever.
    if (!isWholeSeconds(exposureSec_))
        return QCoreApplication::translate("mount", "The exposure must be a whole number of seconds, at least 1");
    if (!isWholeSeconds(photoIntervalSec_))
        return QCoreApplication::translate("mount", "The pause must be a whole number of seconds, at least 1");
    if (photos_ < 1)
        return QCoreApplication::translate("mount", "At least 1 photo");
    return {};
}

}  // namespace Telk
