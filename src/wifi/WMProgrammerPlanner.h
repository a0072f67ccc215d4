#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "core/threads/ICancellable.h"
#include "wifi/IWMProgrammer.h"
#include "wifi/IWMProgrammerPlanner.h"
#include "wifi/WMStep.h"
#include "wifi/WMStepKind.h"

namespace Telk {

// Plans a write from the module's state: each step has a kind (what it does
// to the link) and a next state, looked up in a fixed table; the steps that
// keep the link run first, and the call stops after a step that cuts it.
// Going between access-point-only and station-only passes through both
// modes. Keeps nothing between calls but why the last one failed.
class WMProgrammerPlanner : public IWMProgrammerPlanner {
public:
    // cancellable: its sleep is the pause after a step that may stall.
    WMProgrammerPlanner(std::shared_ptr<IWMProgrammer> programmer, std::shared_ptr<ICancellable> cancellable);

    Nullable<WifiSetting> readWifiSetting() override;
    WMWriteResult apply(WMProgrammerPlannerWriteState state, const WifiSetting& current, const WifiSetting& wanted,
                        const std::function<void()>& beforeLinkMoves) override;
    bool writeWifiModeBoth() override;
    Nullable<WMFailure> lastFailure() const override;

    struct PlannedStep {
        WMStep_::E step;
        WMStepKind_::E kind;
        WMState_::E next;
        bool operator==(const PlannedStep& o) const { return step == o.step && kind == o.kind && next == o.next; }
    };
    // The steps `apply` would run, in order. An empty current state is a
    // logic error.
    static std::vector<PlannedStep> plan(WMProgrammerPlannerWriteState state, const WifiSetting& current,
                                         const WifiSetting& wanted);
    // The kind and next state of a step taken in a state.
    static PlannedStep lookUp(WMState_::E state, WMStep_::E step);

    // How long to wait after a stalled step before going on.
    static constexpr unsigned long kStallPauseMs = 8000;

private:
    bool run(WMStep_::E step, const WifiSetting& wanted);
    // Records the outcome of a call: the step that failed, or none.
    void setFailure(Nullable<WMFailStep_::E> step);

    mutable std::mutex failureMutex_;
    Nullable<WMFailure> failure_;

    std::shared_ptr<IWMProgrammer> programmer_;
    std::shared_ptr<ICancellable> cancellable_;
};

}  // namespace Telk
