#pragma once

#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "catalog/camera/ICameraControlList.h"
#include "catalog/camera/ICameraShutter.h"
#include "catalog/camera/ITaskProfile_Camera_JSON.h"
#include "core/settings/IKVStore.h"
#include "core/values/Nullable.h"

namespace Telk {

// Runs the exposure groups by a 100 ms timer: once a second the running
// group takes one step (open the shutter; count the exposure down and
// close; count the pause down), so each photo takes exposure + pause + 1
// seconds. The groups are kept as a JSON array under "exp_groups".
//
// The shutter is never left open by the programme: stopping closes it,
// and a newly connected mount has its shutter closed (after a lost link,
// or an earlier run that ended while exposing).
class CameraControlList : public ICameraControlList {
    Q_OBJECT
public:
    static constexpr const char* kStoreKey = "exp_groups";
    static constexpr int kTickMs = 100;
    static constexpr int kTicksPerStep = 10;

    CameraControlList(std::shared_ptr<ITaskProfile_Camera_JSON> codec, std::shared_ptr<IKVStore> store,
                      std::shared_ptr<ICameraShutter> shutter, QObject* parent = nullptr);
    ~CameraControlList() override;

    QList<QObject*> list() const override;
    void setList(const QList<QObject*>& groups) override;
    QString count() const override;
    bool isBulb() const override { return isBulb_; }
    void setIsBulb(bool bulb) override;
    bool isRunning() const override { return isRunning_; }
    ITaskProfile_Camera* load(int index) override;
    void save(ITaskProfile_Camera* profile) override;
    void add() override;
    void shutterOnOff(bool on) override;
    void startTask() override;
    void stopTask() override;

    // One timeout of the timer (public so that tests run in virtual time).
    void tick();
    bool timerActive() const { return timer_.isActive(); }

private:
    void step(ITaskProfile_Camera& group);
    void setShutter(bool open);
    void resetRun();
    void saveToStore();

    std::shared_ptr<ITaskProfile_Camera_JSON> codec_;
    std::shared_ptr<IKVStore> store_;
    std::shared_ptr<ICameraShutter> shutter_;
    CallbackList<void()>::Handle connectionHandle_ = 0;
    std::vector<std::shared_ptr<ITaskProfile_Camera>> groups_;
    QTimer timer_;

    size_t current_ = 0;
    int tickCounter_ = 0;
    int stepState_ = 0;  // 0 start a photo, 1 exposing, 2 pausing
    double exposureLeft_ = -1;
    double pauseLeft_ = -1;
    int photoCount_ = 0;  // -1: the group is finished
    bool isBulb_ = false;
    bool isRunning_ = false;
    bool shutterOpen_ = false;  // as far as this programme knows
    Nullable<size_t> loadedIndex_;
};

}  // namespace Telk
