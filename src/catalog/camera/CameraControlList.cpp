/*
 * Runs the exposure groups and bulb mode from one 100 ms timer and keeps the groups as a JSON
 * array in the settings store. startTask resets the run and starts the timer; each tick either
 * counts bulb time or, every tenth tick, advances the current group's step machine and publishes
 * its progress, moving on when a group finishes. stopTask is the one exit: it clears progress,
 * stops the timer and closes a shutter this object opened.
 */
#include "catalog/camera/CameraControlList.h"

#include <QJsonArray>

#include "catalog/userobj/StoredList.h"

namespace Telk {

CameraControlList::CameraControlList(std::shared_ptr<ITaskProfile_Camera_JSON> codec, std::shared_ptr<IKVStore> store,
                                     std::shared_ptr<ICameraShutter> shutter, QObject* parent)
    : ICameraControlList(parent), codec_(std::move(codec)), store_(std::move(store)), shutter_(std::move(shutter))
{
    for (const QJsonValue& v : loadStoredArray(store_.get(), kStoreKey))
        groups_.push_back(codec_->loadProfile(v.toObject()));
    timer_.setInterval(kTickMs);
    connect(&timer_, &QTimer::timeout, this, &CameraControlList::tick);
    // A mount that comes has its shutter closed: nothing this programme
    // opened earlier stays open.
    connectionHandle_ = shutter_->connectionChanged.append([this] {
        if (shutter_->connected())
            setShutter(false);
    });
    if (shutter_->connected())
        setShutter(false);
}

// Removing the callback keeps a connection change from calling into this object once it is gone.
CameraControlList::~CameraControlList() { shutter_->connectionChanged.remove(connectionHandle_); }

QList<QObject*> CameraControlList::list() const { return asObjectList(groups_); }

void CameraControlList::saveToStore()
{
    QJsonArray array;
    for (const auto& g : groups_)
        array.append(codec_->saveProfile(g.get()));
    saveStoredArray(store_.get(), kStoreKey, array);
}

void CameraControlList::setList(const QList<QObject*>& groups)
{
    groups_ = reorderedAs(groups_, groups);
    saveToStore();
    emit listChanged();
}

QString CameraControlList::count() const { return QString::number(tickCounter_ / 10.0, 'f', 1); }

void CameraControlList::setIsBulb(bool bulb)
{
    isBulb_ = bulb;
    emit isBulbChanged();
}

ITaskProfile_Camera* CameraControlList::load(int index)
{
    const size_t i = index < 0 ? 0 : static_cast<size_t>(index);
    if (i >= groups_.size())
        return nullptr;
    loadedIndex_ = i;
    // The caller edits a copy; the stored group changes only through save().
    return groups_[i]->clone();
}

void CameraControlList::save(ITaskProfile_Camera* profile)
{
    // Nothing loaded, or the loaded group deleted since: nothing to replace.
    if (!profile || !loadedIndex_.hasValue() || loadedIndex_.value() >= groups_.size())
        return;
    const QString invalid = profile->invalidValues();
    if (!invalid.isEmpty()) {
        emit invalidValue(invalid);
        return;
    }
    groups_[loadedIndex_.value()] = std::shared_ptr<ITaskProfile_Camera>(profile->clone());
    saveToStore();
    emit listChanged();
}

void CameraControlList::add()
{
    std::shared_ptr<ITaskProfile_Camera> group = codec_->loadProfile(QJsonObject {});
    group->initParam();
    groups_.push_back(std::move(group));
    saveToStore();
    emit listChanged();
}

void CameraControlList::setShutter(bool open)
{
    shutter_->setShutterOpenAsync(open);
    shutterOpen_ = open;
}

void CameraControlList::shutterOnOff(bool on)
{
    if (!shutter_->connected())
        return;
    setShutter(on);
    if (on) {
        // Each bulb tick adds one to tickCounter_, so count() shows tenths of a second from zero:
        // 37 ticks show "3.7".
        tickCounter_ = 0;
        emit countChanged();
        timer_.start();
    } else {
        timer_.stop();
    }
}

void CameraControlList::resetRun()
{
    current_ = 0;
    stepState_ = 0;
    exposureLeft_ = -1;
    pauseLeft_ = -1;
    photoCount_ = 0;
}

void CameraControlList::startTask()
{
    if (groups_.empty())
        return;
    // Every start begins with the first group's first photo, also after a
    // stop in the middle of an exposure.
    resetRun();
    // At 10 the first timeout, 100 ms after start, takes a step at once and opens the shutter.
    tickCounter_ = kTicksPerStep;  // the first timeout performs a step
    isRunning_ = true;
    timer_.start();
    emit isRunningChanged();
}

void CameraControlList::stopTask()
{
    for (const auto& g : groups_)
        g->setCurParam(0, 0, -2);
    tickCounter_ = 0;
    isRunning_ = false;
    timer_.stop();
    resetRun();
    // Closed only when this object believes it open, as after a stop in mid-exposure, and only
    // with a mount to send to.
    if (shutterOpen_ && shutter_->connected())
        setShutter(false);
    emit isRunningChanged();
}

void CameraControlList::step(ITaskProfile_Camera& group)
{
    switch (stepState_) {
    // Timing for exposure 10 and pause 2: this step opens the shutter, ten state-1 steps count 10
    // down to 0 and close it, and two state-2 steps count the pause, so one photo takes 13
    // one-second steps.
    case 0:
        exposureLeft_ = group.exposureSec();
        pauseLeft_ = -1;
        setShutter(true);
        stepState_ = 1;
        break;
    case 1:
        exposureLeft_ -= 1;
        if (exposureLeft_ == 0) {
            setShutter(false);
            exposureLeft_ = -1;
            pauseLeft_ = group.photoIntervalSec();
            stepState_ = 2;
        }
        break;
    case 2:
        pauseLeft_ -= 1;
        if (pauseLeft_ == 0) {
            ++photoCount_;
            // After the last photo's pause photoCount_ becomes -1, which tick() reads as the group
            // finished; with photos 1 that happens after the first pause.
            if (photoCount_ == group.photos())
                photoCount_ = -1;
            stepState_ = 0;
        }
        break;
    }
}

void CameraControlList::tick()
{
    // A lost link ends the programme; the next mount has its shutter
    // closed when it connects.
    if (!shutter_->connected()) {
        stopTask();
        return;
    }
    if (isBulb_) {
        ++tickCounter_;
        emit countChanged();
        return;
    }
    if (current_ < groups_.size()) {
        ITaskProfile_Camera& group = *groups_[current_];
        if (group.enExposure()) {
            // Ticks 1 to 9 only count; the tenth takes the step and resets the counter to 1, so
            // steps come once a second.
            if (tickCounter_ == kTicksPerStep) {
                step(group);
                group.setCurParam(exposureLeft_, pauseLeft_, photoCount_);
                tickCounter_ = 1;
                // The group's texts were just given -1 and show Done; the next group starts in
                // stepState_ 0, where the last pause left it.
                if (photoCount_ == -1) {
                    photoCount_ = 0;
                    ++current_;
                }
            } else {
                ++tickCounter_;
            }
        } else {
            // Disabled groups are marked Done and skipped within one tick; with tickCounter_ at 1,
            // the next enabled group steps a second later.
            while (current_ < groups_.size() && !groups_[current_]->enExposure()) {
                groups_[current_]->setCurParam(exposureLeft_, pauseLeft_, -1);
                ++current_;
            }
            photoCount_ = 0;
            tickCounter_ = 1;
        }
    }
    if (current_ >= groups_.size()) {
        stopTask();
        emit taskDone();
    } else {
        emit listChanged();
    }
}

}  // namespace Telk
