/*
 * Stores each tracking step's four channels per axis in a ring of kRing slots under mutex_, logs
 * the step, and then calls the change callback under callbackMutex_. value() reads the stored
 * steps back by age.
 */
#include "mount/tasks/AZTrackingLogger.h"

#include "core/log/MzLog.h"

namespace Telk {

void AZTrackingLogger::start(double periodSec, double kp, double ki, double kd)
{
    MzLog("AZ tracking: period %.1f s, Kp %g, Ki %g, Kd %g", periodSec, kp, ki, kd);
}

void AZTrackingLogger::step(double elapsedSec, const AZTrackingAxisStep& axis1, const AZTrackingAxisStep& axis2)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // newest_ starts at -1, so the first step lands in slot 0; from the ninth step on, each
        // step overwrites the oldest.
        newest_ = (newest_ + 1) % kRing;
        if (count_ < kRing)
            ++count_;
        const AZTrackingAxisStep* axes[2] = {&axis1, &axis2};
        for (int a = 0; a < 2; ++a) {
            values_[0][a][newest_] = axes[a]->error;
            values_[1][a][newest_] = axes[a]->integral;
            values_[2][a][newest_] = axes[a]->derivative;
            values_[3][a][newest_] = axes[a]->correction;
        }
    }
    MzLog("AZ tracking %.1f s: axis 1 e %.3e I %.3e D %.3e c %.3e rate %.6e; axis 2 e %.3e I %.3e D %.3e c %.3e "
          "rate %.6e",
          elapsedSec, axis1.error, axis1.integral, axis1.derivative, axis1.correction, axis1.rate, axis2.error,
          axis2.integral, axis2.derivative, axis2.correction, axis2.rate);
    // The callback runs with callbackMutex_ held, so it must not set or clear the callback itself.
    std::lock_guard<std::mutex> lock(callbackMutex_);
    if (callback_)
        callback_();
}

double AZTrackingLogger::value(int channel, int index, int axis) const
{
    if (channel < 0 || channel >= kChannels || axis < 0 || axis > 1 || index < 0)
        return 0.0;
    std::lock_guard<std::mutex> lock(mutex_);
    if (index >= count_)
        return 0.0;
    // Example: newest_ 2 and index 5 give slot (2 - 5 + 8) % 8 = 5, the step five before the
    // newest.
    return values_[channel][axis][(newest_ - index + kRing) % kRing];
}

std::uint64_t AZTrackingLogger::setChangeCallback(std::function<void()> callback)
{
    std::lock_guard<std::mutex> lock(callbackMutex_);
    callback_ = std::move(callback);
    return ++callbackId_;
}

void AZTrackingLogger::clearChangeCallback(std::uint64_t id)
{
    std::lock_guard<std::mutex> lock(callbackMutex_);
    // A stale id, from a callback that has since been replaced, leaves the newer callback in
    // place.
    if (id == callbackId_)
        callback_ = nullptr;
}

}  // namespace Telk
