#pragma once

#include <functional>

#include "core/values/Nullable.h"
#include "wifi/WMFailure.h"
#include "wifi/WMProgrammerPlannerWriteState.h"
#include "wifi/WMWriteResult.h"
#include "wifi/WifiSetting.h"

namespace Telk {

// Reads the Wi-Fi module's whole setting and writes a new one in an order
// that keeps the link as long as possible. Every operation blocks on the
// module; call from a worker thread, one call at a time.
class IWMProgrammerPlanner {
public:
    virtual ~IWMProgrammerPlanner() = default;

    // Empty when any exchange failed: a partial reading is never returned.
    virtual Nullable<WifiSetting> readWifiSetting() = 0;
    // Writes `wanted` over `current` (as last read, its state present). A
    // write that cuts the link stops after that step and names the network
    // to rejoin; after rejoining and reading again, call once more with the
    // returned write state. `beforeLinkMoves` (may be empty) is called once
    // just before the step that cuts the link is sent, while the link still
    // carries everything else.
    virtual WMWriteResult apply(WMProgrammerPlannerWriteState state, const WifiSetting& current,
                                const WifiSetting& wanted, const std::function<void()>& beforeLinkMoves) = 0;
    // Brings the module into both modes (stored default).
    virtual bool writeWifiModeBoth() = 0;
    // Why the last of the calls above failed; empty after one that
    // succeeded, and from a planner that cannot tell.
    virtual Nullable<WMFailure> lastFailure() const { return {}; }
};

}  // namespace Telk
