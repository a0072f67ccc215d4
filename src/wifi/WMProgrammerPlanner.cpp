/*
 * Turns a wanted Wi-Fi setting into an ordered list of module steps and runs them through
 * IWMProgrammer. plan collects the needed steps and orders them greedily by a table giving, per
 * state and step, how the step affects the link and which state follows. apply runs them and stops
 * after the first step that drops the link, returning the network to rejoin and the staWritten
 * flag the next apply must receive. Every public call records its failure, if any, under a mutex.
 */
#include "wifi/WMProgrammerPlanner.h"

#include <array>
#include <set>

namespace Telk {

namespace {

using Cell = WMProgrammerPlanner::PlannedStep;
// Rows AA, Ad, AD, SD, SS. lookUp indexes by the state's and step's integer values with at(), so
// row and column order must follow the enums, and a value out of range throws std::out_of_range.
constexpr int kStates = 5;

// Kind and next state of each step (columns, in step order) in each state
// (rows, in state order).
const std::array<std::array<Cell, WMStep_::Count>, kStates>& stepTable()
{
    using namespace WMStep_;
    using namespace WMStepKind_;
    using S = WMState_::E;
    static const std::array<std::array<Cell, WMStep_::Count>, kStates> table = {{
        // AA
        {{{ModeAP, Impossible, S::AA}, {ModeSTA, Impossible, S::AA}, {ModeBoth, KeepsLink, S::Ad},
          {APSetting, DropsLink, S::AA}, {STACredentials, Impossible, S::AA}, {STAAddress, Impossible, S::AA}}},
        // Ad
        {{{ModeAP, KeepsLink, S::AA}, {ModeSTA, Impossible, S::AA}, {ModeBoth, Impossible, S::AA},
          {APSetting, DropsLink, S::Ad}, {STACredentials, MayStall, S::Ad}, {STAAddress, KeepsLink, S::Ad}}},
        // AD
        {{{ModeAP, KeepsLink, S::AA}, {ModeSTA, DropsLink, S::SS}, {ModeBoth, Impossible, S::AA},
          {APSetting, DropsLink, S::AD}, {STACredentials, MayStall, S::AD}, {STAAddress, KeepsLink, S::AD}}},
        // SD
        {{{ModeAP, DropsLink, S::AA}, {ModeSTA, KeepsLink, S::SS}, {ModeBoth, Impossible, S::AA},
          {APSetting, KeepsLink, S::SD}, {STACredentials, DropsLink, S::SD}, {STAAddress, DropsLink, S::SD}}},
        // SS
        {{{ModeAP, Impossible, S::AA}, {ModeSTA, Impossible, S::AA}, {ModeBoth, KeepsLink, S::SD},
          {APSetting, Impossible, S::AA}, {STACredentials, DropsLink, S::SS}, {STAAddress, DropsLink, S::SS}}},
    }};
    return table;
}

WMStep_::E modeStep(WifiMode_::E mode)
{
    switch (mode) {
    case WifiMode_::AP: return WMStep_::ModeAP;
    case WifiMode_::STA: return WMStep_::ModeSTA;
    default: return WMStep_::ModeBoth;
    }
}

// Keeping both modes keeps the way the module is reached now: from SD or SS the target is SD, from
// any other state AD.
WMState_::E targetState(WifiMode_::E wantedMode, WMState_::E current)
{
    switch (wantedMode) {
    case WifiMode_::STA: return WMState_::SS;
    case WifiMode_::AP: return WMState_::AA;
    default: return current == WMState_::SD || current == WMState_::SS ? WMState_::SD : WMState_::AD;
    }
}

WMFailStep_::E failStepOf(WMStep_::E step)
{
    switch (step) {
    case WMStep_::APSetting: return WMFailStep_::WriteAP;
    case WMStep_::STACredentials: return WMFailStep_::WriteSTACredentials;
    case WMStep_::STAAddress: return WMFailStep_::WriteSTAAddress;
    default: return WMFailStep_::WriteMode;
    }
}

// A failed result whose only field set here is staWritten, so a retry knows whether the
// credentials already went out.
WMWriteResult failed(bool staWritten)
{
    WMWriteResult r;
    r.writeState.staWritten = staWritten;
    return r;
}

}  // namespace

WMProgrammerPlanner::WMProgrammerPlanner(std::shared_ptr<IWMProgrammer> programmer,
                                         std::shared_ptr<ICancellable> cancellable)
    : programmer_(std::move(programmer)), cancellable_(std::move(cancellable))
{
}

WMProgrammerPlanner::PlannedStep WMProgrammerPlanner::lookUp(WMState_::E state, WMStep_::E step)
{
    return stepTable().at(static_cast<size_t>(state)).at(static_cast<size_t>(step));
}

void WMProgrammerPlanner::setFailure(Nullable<WMFailStep_::E> step)
{
    Nullable<WMFailure> f;
    // answered is read from the programmer at once, so setFailure must follow the failing
    // operation before any other exchange.
    if (step.hasValue())
        f = WMFailure{step.value(), programmer_->lastFailureAnswered()};
    std::lock_guard<std::mutex> lock(failureMutex_);
    failure_ = f;
}

Nullable<WMFailure> WMProgrammerPlanner::lastFailure() const
{
    std::lock_guard<std::mutex> lock(failureMutex_);
    return failure_;
}

Nullable<WifiSetting> WMProgrammerPlanner::readWifiSetting()
{
    setFailure({});
    const auto failedAt = [this](WMFailStep_::E step) {
        setFailure(step);
        return Nullable<WifiSetting>();
    };
    WifiSetting s;
    WifiMode_::E mode;
    WMState_::E state;
    if (!programmer_->getWMState(mode, state))
        return failedAt(WMFailStep_::ReadMode);
    s.mode = mode;
    s.state = state;
    // Both modes read both parts; AP only skips the station and STA only skips the access point,
    // leaving that part empty.
    if (mode != WifiMode_::STA) {
        WifiAPSetting ap;
        if (!programmer_->getAPSetting(ap))
            return failedAt(WMFailStep_::ReadAP);
        s.ap = ap;
    }
    if (mode != WifiMode_::AP) {
        WifiSTASetting sta;
        if (!programmer_->getSTASetting(sta))
            return failedAt(WMFailStep_::ReadSTA);
        s.sta = sta;
    }
    return s;
}

bool WMProgrammerPlanner::writeWifiModeBoth()
{
    // Only the stored default is written; the running mode is left as it is.
    const bool done = programmer_->setMode(WifiMode_::Both, false);
    setFailure(done ? Nullable<WMFailStep_::E>() : Nullable<WMFailStep_::E>(WMFailStep_::WriteMode));
    return done;
}

std::vector<WMProgrammerPlanner::PlannedStep> WMProgrammerPlanner::plan(WMProgrammerPlannerWriteState state,
                                                                        const WifiSetting& current,
                                                                        const WifiSetting& wanted)
{
    // Requires current.state, which readWifiSetting always sets.
    const WMState_::E from = current.state.value();
    const WMState_::E target = targetState(wanted.mode, from);
    // Access point only and station only have no step between them that
    // keeps the link: go through both modes and change the mode last.
    const bool crossing =
        (from == WMState_::AA && target == WMState_::SS) || (from == WMState_::SS && target == WMState_::AA);
    // Example: from AA to a wanted STA only, planMode is Both, so ModeBoth (KeepsLink at AA,
    // leading to Ad) is planned, and ModeSTA, a DropsLink step into SS, is appended after the
    // rest.
    const WifiMode_::E planMode = crossing ? WifiMode_::Both : wanted.mode;

    std::set<WMStep_::E> todo;
    if (current.mode != planMode)
        todo.insert(modeStep(planMode));
    if (wanted.ap.hasValue() && !(current.ap.hasValue() && current.ap.value() == wanted.ap.value()))
        todo.insert(WMStep_::APSetting);
    if (wanted.sta.hasValue()) {
        // The password is never read back, so the credentials cannot be compared; they are sent
        // once per write, tracked by staWritten.
        if (!state.staWritten)
            todo.insert(WMStep_::STACredentials);
        // The address step also runs when no station part was read.
        if (!(current.sta.hasValue() && current.sta.value().fixedIp == wanted.sta.value().fixedIp))
            todo.insert(WMStep_::STAAddress);
    }

    std::vector<PlannedStep> steps;
    WMState_::E at = from;
    while (!todo.empty()) {
        // Greedy choice from the present state: the step whose kind compares lowest wins, ties
        // going to the earliest step in the set, and the state moves to that cell's next.
        PlannedStep best = lookUp(at, *todo.begin());
        for (WMStep_::E step : todo) {
            const PlannedStep cell = lookUp(at, step);
            if (cell.kind < best.kind)
                best = cell;
        }
        steps.push_back(best);
        todo.erase(best.step);
        at = best.next;
    }
    if (crossing) {
        steps.push_back(from == WMState_::AA ? PlannedStep{WMStep_::ModeSTA, WMStepKind_::DropsLink, WMState_::SS}
                                             : PlannedStep{WMStep_::ModeAP, WMStepKind_::DropsLink, WMState_::AA});
    }
    // With nothing to change, a wanted AP-only mode is still sent once as a ModeAP step.
    if (steps.empty() && wanted.mode == WifiMode_::AP)
        steps.push_back({WMStep_::ModeAP, WMStepKind_::KeepsLink, WMState_::AA});
    return steps;
}

bool WMProgrammerPlanner::run(WMStep_::E step, const WifiSetting& wanted)
{
    switch (step) {
    case WMStep_::ModeAP: return programmer_->setMode(WifiMode_::AP, false);
    case WMStep_::ModeSTA: return programmer_->setMode(WifiMode_::STA, false);
    case WMStep_::ModeBoth:
        // The running mode first: a module that refuses it keeps its
        // stored mode.
        return programmer_->setMode(WifiMode_::Both, true) && programmer_->setMode(WifiMode_::Both, false);
    case WMStep_::APSetting: {
        // plan adds APSetting only when wanted.ap is present and the STA steps only when
        // wanted.sta is, so these value() calls have a value.
        const WifiAPSetting& ap = wanted.ap.value();
        return programmer_->setAP_SSID_Pass_Chan_Sec(ap.ssid, ap.pass, ap.channel, ap.wifiSec);
    }
    case WMStep_::STACredentials: {
        const WifiSTASetting& sta = wanted.sta.value();
        return programmer_->setSTA_SSID_Pass(sta.ssid, sta.pass);
    }
    case WMStep_::STAAddress: {
        const WifiSTASetting& sta = wanted.sta.value();
        // An empty fixedIp means DHCP, matching how getSTASetting reports a station without a
        // fixed address.
        return sta.fixedIp.empty() ? programmer_->setSTA_EnableDHCP() : programmer_->setSTA_FixedIP(sta.fixedIp);
    }
    }
    return false;
}

WMWriteResult WMProgrammerPlanner::apply(WMProgrammerPlannerWriteState state, const WifiSetting& current,
                                         const WifiSetting& wanted, const std::function<void()>& beforeLinkMoves)
{
    setFailure({});
    const std::vector<PlannedStep> steps = plan(state, current, wanted);
    // Carried over from earlier calls of the same write, so that a write
    // needing several reconnections never sends the credentials twice.
    bool staWritten = state.staWritten;
    for (size_t i = 0; i < steps.size(); ++i) {
        const PlannedStep& s = steps[i];
        // At most one DropsLink step is reached per call, since the loop returns right after it,
        // so beforeLinkMoves runs at most once.
        if (s.kind == WMStepKind_::DropsLink && beforeLinkMoves)
            beforeLinkMoves();
        const bool done = run(s.step, wanted);
        // A failed KeepsLink or Impossible step ends the write with its failure step recorded; a
        // failed DropsLink or MayStall step does not end it here.
        if (!done && (s.kind == WMStepKind_::KeepsLink || s.kind == WMStepKind_::Impossible)) {
            setFailure(failStepOf(s.step));
            return failed(staWritten);
        }
        // Counted even when unanswered: the module may be busy joining.
        if (s.step == WMStep_::STACredentials)
            staWritten = true;
        // A failed MayStall step pauses kStallPauseMs on the cancellable; if that call returns
        // true the write ends as failed, otherwise the plan continues.
        if (!done && s.kind == WMStepKind_::MayStall && cancellable_->sleepAwaitCancel(kStallPauseMs)) {
            setFailure(failStepOf(s.step));
            return failed(staWritten);
        }
        if (s.kind == WMStepKind_::DropsLink) {
            // A lost reply is what a dropped link looks like.
            WMWriteResult r;
            r.ok = true;
            r.allDone = i + 1 == steps.size();
            r.writeState.staWritten = staWritten;
            // Example: STACredentials at SD drops the link and stays at SD, so needConnect is STA;
            // a step leading to AA, AD or Ad asks for AP.
            r.needConnect = s.next == WMState_::SD || s.next == WMState_::SS ? WifiMode_::STA : WifiMode_::AP;
            return r;
        }
    }
    // Every step ran without dropping the link, so the write is complete in this call.
    WMWriteResult r;
    r.ok = true;
    r.allDone = true;
    r.writeState.staWritten = staWritten;
    return r;
}

}  // namespace Telk
