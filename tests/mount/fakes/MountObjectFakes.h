#pragma once

// Stand-ins for what the mount object asks of the rest of the application:
// the Sun's place, the user's Sun permission, the short-message channel and
// the park-data question.

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "astro/visibility/ISunVisibility.h"
#include "core/math/Angles.h"
#include "core/ui/IShortMessageSink.h"
#include "mount/object/IObserveSunPermission.h"
#include "mount/ui/IParkDataOption.h"

namespace Telk::MountTest {

// The Sun where the test puts it (right ascension and declination of date);
// "near" is within 5 degrees, as the real service answers.
class FakeSun : public ISunVisibility {
public:
    static constexpr double kNearRad = 5.0 * 0.017453292519943295;

    void placeAt(const U_ASTRO_COORD& rdJNow)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        sun_ = rdJNow;
    }
    Nullable<double> nearSunDegree(U_ASTRO_COORD position) override
    {
        U_ASTRO_COORD sun;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            sun = sun_;
        }
        const double sep = angularSeparation(sun, position);
        if (!(sep <= kNearRad))
            return {};
        return sep;
    }
    bool sunAboveHorizon() override { return false; }

private:
    std::mutex mutex_;
    // Far south of everything the tests aim at.
    U_ASTRO_COORD sun_{0.0, -1.5};
};

class SunPermissionSwitch : public IObserveSunPermission {
public:
    bool enableObserveSun() override { return on.load(); }
    std::atomic<bool> on{false};
};

class RecordingMessageSink : public IShortMessageSink {
public:
    void showShortMessage(const char* text) override
    {
        std::lock_guard<std::mutex> lock(mutex_);
        texts_.emplace_back(text);
        if (watcher_)
            watcher_(texts_.back());
    }
    // Called with each text as it is shown, on the showing thread.
    void watch(std::function<void(const std::string&)> watcher)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        watcher_ = std::move(watcher);
    }
    std::vector<std::string> texts() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return texts_;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        texts_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> texts_;
    std::function<void(const std::string&)> watcher_;
};

// Answers the park-data question with the scripted answer and counts.
class ScriptedParkDataOption : public IParkDataOption {
public:
    ParkDataLoadOption_::E askParkDataLoad() override
    {
        ++asked;
        return answer.load();
    }
    ParkDataLoadOption_::E askParkDataLoad(ICancellable& cancel) override
    {
        if (cancel.isCancelled())
            return ParkDataLoadOption_::Cancel;
        return askParkDataLoad();
    }
    std::atomic<ParkDataLoadOption_::E> answer{ParkDataLoadOption_::Load};
    std::atomic<int> asked{0};
};

}  // namespace Telk::MountTest
