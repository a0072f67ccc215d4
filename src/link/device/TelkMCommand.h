#pragma once

#include <array>
#include <memory>
#include <mutex>

#include "core/time/IClock.h"
#include "core/threads/ITCCancellable.h"
#include "link/device/ICmdXUtil.h"
#include "link/converse/ITelkConverser.h"
#include "link/device/ITelkDevice.h"
#include "link/device/ITelkMCommand.h"
#include "link/device/MountAxisTimeContainer.h"

namespace Telk {

// The mount-wide commands of a real motor controller. The PPEC states start
// from the controller's extended status as the device last read it and
// follow every later read of it; the other stored states are what this
// object set, not changes made by other controllers.
class TelkMCommand : public ITelkMCommand {
public:
    // Mount clock values whose low 16 bits lie in this range are never sent.
    static constexpr std::int64_t kClockLowLegalMax = 0xD900;    // 55552
    static constexpr std::int64_t kClockLowRoundUp = 0xEC80;     // 60544
    // Ticks to wait out when the clock is in the range never sent.
    static constexpr unsigned kClockIllegalWaitTicks = 9984;

    TelkMCommand(std::shared_ptr<ITelkConverser> converser, std::shared_ptr<ITelkDevice> device,
                 std::shared_ptr<ICmdXUtil> cmdX, std::shared_ptr<IClock> clock,
                 std::shared_ptr<ITCCancellable> cancellable, std::shared_ptr<MountAxisTimeContainer> positions);
    ~TelkMCommand() override;
    TelkMCommand(const TelkMCommand&) = delete;
    TelkMCommand& operator=(const TelkMCommand&) = delete;

    CmdRet initRead() override;
    bool lastEnableDualEncoder(AXISID axis) override;
    CmdRet setEnableDualEncoder(AXISID axis, bool on) override;
    CmdRet setGuidingSpeed(AXISID axis, GuidingSpeed_::E speed) override;
    CmdRet setPolarLEDBrightness(double brightness) override;
    bool supportsPpec() override;
    bool lastPpecTraining() override;
    CmdResp<bool> updatePpecTraining() override;
    CmdRet setPpecTraining(bool on) override;
    bool lastPpecPlayback() override;
    CmdResp<bool> updatePpecPlayback() override;
    CmdRet setPpecPlayback(bool on) override;
    double pePeriodSec() override;
    bool supportsCmdX() override;
    CmdResp<std::int64_t> getMountClock() override;
    CmdRet setMountClock(IClock* clock) override;
    CmdResp<U_ASTRO_COORD> addTrailPointsOffset(const U_ASTRO_COORD& offset) override;
    CmdRet sendAbsoluteTrailPoint(std::int64_t timeMs, const U_ASTRO_COORD& pos, const Nullable<U_ASTRO_COORD>& speed,
                                  U_ASTRO_COORD* outPos, std::int64_t* outMountClockMs,
                                  std::uint16_t* outFreeSpace) override;
    CmdRet getAbsoluteTrailPointFreeSpace(std::uint16_t& out) override;
    std::uint16_t absoluteTrailPointCapacity() override;
    CmdRet clearTrailPoints() override;

    // Asks the controller for its worm period again.
    CmdRet updatePePeriodSec();
    // Sets the mount clock to the clock's time plus half the round trip;
    // Ok carries the round trip measured for this exchange (ms).
    CmdResp<int> setMountClock_RoundTrip(IClock* clock, unsigned roundTripMs);
    CmdRet setMountClock_Raw(std::int64_t ms);
    static std::int64_t roundTowardLegalCmdXTime(std::int64_t ticks);

private:
    // The device's change callback reaches this object through it; the
    // destructor clears the pointer, so a call already under way on another
    // thread finishes first and none starts after.
    struct StatusLink {
        std::mutex mutex;
        TelkMCommand* command = nullptr;
    };
    // Takes the PPEC states of the device's last extended status and tells
    // the listeners of each one that changed, training before playback.
    void statusExChanged();

    std::shared_ptr<ITelkConverser> converser_;
    std::shared_ptr<ITelkDevice> device_;
    std::shared_ptr<ICmdXUtil> cmdX_;
    std::shared_ptr<IClock> clock_;
    std::shared_ptr<ITCCancellable> cancellable_;
    std::shared_ptr<MountAxisTimeContainer> positions_;

    mutable std::mutex mutex_;
    std::array<Nullable<bool>, 2> dualEncoder_;
    Nullable<bool> ppecTraining_;
    Nullable<bool> ppecPlayback_;
    Nullable<double> pePeriodSec_;
    Nullable<std::uint16_t> trailPointCapacity_;

    std::shared_ptr<StatusLink> statusLink_;
    CallbackList<void()>::Handle statusHandle_ = 0;
};

}  // namespace Telk
