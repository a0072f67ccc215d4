/*
 * Tests WMProgrammerPlanner against a fake module that records each call it gets. readWifiSetting
 * reads the state first and then only the parts the current mode uses. The static plan turns a
 * write state, a current setting and a wanted setting into ordered steps, each with a kind and the
 * state expected after it. apply runs those steps on the module, calls a let-go callback before a
 * step that moves the link, and pauses through the cancellable when credentials go unanswered. The
 * write state's staWritten flag is carried into a retried write so that credentials already sent
 * are not sent again.
 */
#include <gtest/gtest.h>

#include <set>

#include "link/fakes/FakeTime.h"
#include "wifi/WMProgrammerPlanner.h"

using namespace Telk;
using Telk::MotionTest::FakeCancellable;

namespace {

// The module as the planner sees it: every call is recorded by a short
// name ("mode 3 cur", "ap", "creds", "dhcp", "fixed", "state", "getAP",
// "getSTA"); calls named in `failing` fail.
class FakeProgrammer : public IWMProgrammer {
public:
    // Every call is kept in order, failed ones included, so a case can see the exact command a
    // write stopped at.
    std::vector<std::string> calls;
    // Matched against the whole recorded name, so "mode 3 def" fails only the stored-mode write
    // and not "mode 3 cur".
    std::set<std::string> failing;
    // These four fields are what the getters hand back; the ap default equals kAp, so a read
    // followed by a write of kAp is an unchanged access point.
    WifiMode_::E mode = WifiMode_::Both;
    WMState_::E state = WMState_::AD;
    WifiAPSetting ap{"Mount-0042", "", 6, WifiSec_::Open};
    WifiSTASetting sta{"home", "", ""};

    bool connect() override { return record("connect"); }
    // The outputs are filled even when this call is listed as failing, so the planner must go by
    // the return value and not by the outputs.
    bool getWMState(WifiMode_::E& m, WMState_::E& s) override
    {
        m = mode;
        s = state;
        return record("state");
    }
    bool getAPSetting(WifiAPSetting& out) override
    {
        out = ap;
        return record("getAP");
    }
    bool getSTASetting(WifiSTASetting& out) override
    {
        out = sta;
        return record("getSTA");
    }
    bool getAPIP(std::string&) override { return record("apip"); }
    bool getSTAIP(bool&, std::string&) override { return record("staip"); }
    bool setMode(WifiMode_::E m, bool current) override
    {
        // The mode is recorded as its enum number; the expectations below show Both as 3, STA as 1
        // and AP as 2, each with "cur" or "def".
        return record("mode " + std::to_string(m) + (current ? " cur" : " def"));
    }
    // Only the SSID is recorded, so expectations name the network and do not depend on password,
    // channel or security.
    bool setAP_SSID_Pass_Chan_Sec(std::string ssid, std::string, int, WifiSec_::E) override
    {
        return record("ap " + ssid);
    }
    bool setSTA_SSID_Pass(std::string ssid, std::string) override { return record("creds " + ssid); }
    bool setSTA_EnableDHCP() override { return record("dhcp"); }
    bool setSTA_FixedIP(std::string ip) override { return record("fixed " + ip); }

private:
    // The call is recorded before the failure check, so a refused command still shows up in calls.
    bool record(const std::string& call)
    {
        calls.push_back(call);
        return failing.count(call) == 0;
    }
};

// In a wanted setting, an empty ap or sta asks for no change to that part, as the "without parts"
// cases show. In a current setting, an empty state makes plan throw.
WifiSetting setting(WifiMode_::E mode, Nullable<WMState_::E> state = {}, Nullable<WifiAPSetting> ap = {},
                    Nullable<WifiSTASetting> sta = {})
{
    WifiSetting s;
    s.mode = mode;
    s.state = state;
    s.ap = ap;
    s.sta = sta;
    return s;
}

// Equal to the fake's default access point, so cases built on kAp see no access point change.
const WifiAPSetting kAp{"Mount-0042", "", 6, WifiSec_::Open};
const WifiAPSetting kNewAp{"Scope", "starry-night", 6, WifiSec_::WPA2_PSK};
const WifiSTASetting kHomeDhcp{"home", "", ""};
// kNewNetDhcp and kNewNetFixed share network and password and differ only in the fixed address, so
// a resumed write from one to the other needs only the address step.
const WifiSTASetting kNewNetDhcp{"club", "dark-sky-1", ""};
const WifiSTASetting kNewNetFixed{"club", "dark-sky-1", "10.0.0.9"};

using Step = WMProgrammerPlanner::PlannedStep;
using namespace WMStep_;
using namespace WMStepKind_;

// planner is declared after module and cancellable, so both are already built when it takes them.
struct Planner {
    std::shared_ptr<FakeProgrammer> module = std::make_shared<FakeProgrammer>();
    std::shared_ptr<FakeCancellable> cancellable = std::make_shared<FakeCancellable>();
    WMProgrammerPlanner planner{module, cancellable};
};

}  // namespace

// The state is always read first, and a failed read ends readWifiSetting with no value and no
// further calls.
TEST(WMProgrammerPlanner, ReadsOnlyThePartsOfTheModesInUse)
{
    struct Case {
        WifiMode_::E mode;
        std::string failing;
        std::vector<std::string> calls;
        bool ok;
    };
    // Example: Both with getAP failing records "state" then "getAP" and never reaches "getSTA".
    const Case cases[] = {
        {WifiMode_::AP, "", {"state", "getAP"}, true},
        {WifiMode_::STA, "", {"state", "getSTA"}, true},
        {WifiMode_::Both, "", {"state", "getAP", "getSTA"}, true},
        {WifiMode_::Both, "state", {"state"}, false},
        {WifiMode_::Both, "getAP", {"state", "getAP"}, false},
        {WifiMode_::Both, "getSTA", {"state", "getAP", "getSTA"}, false},
    };
    for (const Case& c : cases) {
        Planner t;
        t.module->mode = c.mode;
        // SD differs from the fake's default, so the check below shows that the state really comes
        // from the module.
        t.module->state = WMState_::SD;
        // With an empty name nothing fails, because no call is ever recorded as "".
        t.module->failing = {c.failing};
        const Nullable<WifiSetting> s = t.planner.readWifiSetting();
        EXPECT_EQ(t.module->calls, c.calls) << c.mode << c.failing;
        ASSERT_EQ(s.hasValue(), c.ok) << c.mode << c.failing;
        if (!c.ok)
            continue;
        EXPECT_EQ(s.value().mode, c.mode);
        EXPECT_EQ(s.value().state.value(), WMState_::SD);
        // The access point part is read for AP and Both, and the station part for STA and Both.
        EXPECT_EQ(s.value().ap.hasValue(), c.mode != WifiMode_::STA);
        EXPECT_EQ(s.value().sta.hasValue(), c.mode != WifiMode_::AP);
    }
}

// plan is a pure function of its three inputs; these cases fix its step order, step kinds and the
// next state after each step.
TEST(WMProgrammerPlanner, PlansStepsThatKeepTheLinkFirst)
{
    struct Case {
        const char* name;
        WifiSetting current;
        WifiSetting wanted;
        bool staWritten;
        std::vector<Step> plan;
    };
    // Going from one single mode to the other passes through Both, so the new side is set while
    // the old link still holds, and only the last mode step drops it. While on the station
    // network, the credential and address steps drop the link. While on the access point,
    // credentials may stall. An unchanged AP-only setting still writes ModeAP.
    const Case cases[] = {
        {"access point only to both, with a station",
         setting(WifiMode_::AP, WMState_::AA, kAp), setting(WifiMode_::Both, {}, {}, kHomeDhcp), false,
         {{ModeBoth, KeepsLink, WMState_::Ad}, {STAAddress, KeepsLink, WMState_::Ad},
          {STACredentials, MayStall, WMState_::Ad}}},
        {"access point only to station only goes through both modes",
         setting(WifiMode_::AP, WMState_::AA, kAp), setting(WifiMode_::STA, {}, {}, kHomeDhcp), false,
         {{ModeBoth, KeepsLink, WMState_::Ad}, {STAAddress, KeepsLink, WMState_::Ad},
          {STACredentials, MayStall, WMState_::Ad}, {ModeSTA, DropsLink, WMState_::SS}}},
        {"station only to access point only goes through both modes",
         setting(WifiMode_::STA, WMState_::SS, {}, kHomeDhcp), setting(WifiMode_::AP, {}, kNewAp), false,
         {{ModeBoth, KeepsLink, WMState_::SD}, {APSetting, KeepsLink, WMState_::SD},
          {ModeAP, DropsLink, WMState_::AA}}},
        {"new station network while on it",
         setting(WifiMode_::Both, WMState_::SD, kAp, kHomeDhcp), setting(WifiMode_::Both, {}, {}, kNewNetFixed),
         false, {{STACredentials, DropsLink, WMState_::SD}, {STAAddress, DropsLink, WMState_::SD}}},
        {"the same write resumed after the credentials",
         setting(WifiMode_::Both, WMState_::SD, kAp, kNewNetDhcp), setting(WifiMode_::Both, {}, {}, kNewNetFixed),
         true, {{STAAddress, DropsLink, WMState_::SD}}},
        {"new access point while on it",
         setting(WifiMode_::Both, WMState_::AD, kAp, kHomeDhcp), setting(WifiMode_::Both, {}, kNewAp), false,
         {{APSetting, DropsLink, WMState_::AD}}},
        {"unchanged access point only still sets the mode",
         setting(WifiMode_::AP, WMState_::AA, kAp), setting(WifiMode_::AP, {}, kAp), false,
         {{ModeAP, KeepsLink, WMState_::AA}}},
        {"unchanged both modes without parts", setting(WifiMode_::Both, WMState_::AD, kAp, kHomeDhcp),
         setting(WifiMode_::Both), false, {}},
        {"unchanged station only without parts", setting(WifiMode_::STA, WMState_::SS, {}, kHomeDhcp),
         setting(WifiMode_::STA), false, {}},
        {"both modes to access point only while on the station",
         setting(WifiMode_::Both, WMState_::SD, kAp, kHomeDhcp), setting(WifiMode_::AP), false,
         {{ModeAP, DropsLink, WMState_::AA}}},
        {"both modes to station only while on the access point, new network",
         setting(WifiMode_::Both, WMState_::AD, kAp, kHomeDhcp), setting(WifiMode_::STA, {}, {}, kNewNetDhcp), false,
         {{STACredentials, MayStall, WMState_::AD}, {ModeSTA, DropsLink, WMState_::SS}}},
    };
    for (const Case& c : cases) {
        WMProgrammerPlannerWriteState state;
        // Only staWritten is set; it is on only in the resumed case, where the credentials step is
        // left out.
        state.staWritten = c.staWritten;
        // No module is involved, so the expected steps come from the settings alone.
        const std::vector<Step> plan = WMProgrammerPlanner::plan(state, c.current, c.wanted);
        ASSERT_EQ(plan.size(), c.plan.size()) << c.name;
        for (size_t i = 0; i < plan.size(); ++i) {
            EXPECT_EQ(plan[i].step, c.plan[i].step) << c.name << " #" << i;
            EXPECT_EQ(plan[i].kind, c.plan[i].kind) << c.name << " #" << i;
            EXPECT_EQ(plan[i].next, c.plan[i].next) << c.name << " #" << i;
        }
    }

    // The state must have been read.
    EXPECT_THROW(WMProgrammerPlanner::plan({}, setting(WifiMode_::AP, {}), setting(WifiMode_::Both)),
                 std::logic_error);
}

// apply runs the planned steps on the fake and stops after the first step that cuts the link. Its
// result says whether the write went well, whether every step ran, whether credentials were sent,
// and which mode to reconnect through.
TEST(WMProgrammerPlanner, WriteRunsStepsUntilOneCutsTheLink)
{
    // needConnect is empty when the link is never moved; otherwise it names the mode the caller
    // must rejoin through.
    struct Result { bool ok; bool allDone; bool staWritten; Nullable<WifiMode_::E> needConnect; };
    struct Case {
        const char* name;
        WifiSetting current;
        WifiSetting wanted;
        bool staWrittenBefore;
        std::set<std::string> failing;
        std::vector<std::string> calls;
        Result result;
        // The durations the planner handed to the cancellable's sleep, in order.
        std::vector<unsigned long> pauses;
    };
    // Mode Both is written as a current then a stored command, and a refusal of either ends the
    // write with ok false. A credentials command that fails while on the station network counts as
    // the link going away: ok true, allDone false, staWritten true. An unanswered credentials
    // command while on the access point pauses 8000 and goes on.
    const Case cases[] = {
        {"both modes with a station, in one call",
         setting(WifiMode_::AP, WMState_::AA, kAp), setting(WifiMode_::Both, {}, {}, kHomeDhcp), false, {},
         {"mode 3 cur", "mode 3 def", "dhcp", "creds home"}, {true, true, true, {}}, {}},
        {"station only: rejoin the station's network",
         setting(WifiMode_::AP, WMState_::AA, kAp), setting(WifiMode_::STA, {}, {}, kHomeDhcp), false, {},
         {"mode 3 cur", "mode 3 def", "dhcp", "creds home", "mode 1 def"}, {true, true, true, WifiMode_::STA}, {}},
        {"access point only: rejoin the access point",
         setting(WifiMode_::STA, WMState_::SS, {}, kHomeDhcp), setting(WifiMode_::AP, {}, kNewAp), false, {},
         {"mode 3 cur", "mode 3 def", "ap Scope", "mode 2 def"}, {true, true, false, WifiMode_::AP}, {}},
        {"new station network: stops after the credentials",
         setting(WifiMode_::Both, WMState_::SD, kAp, kHomeDhcp), setting(WifiMode_::Both, {}, {}, kNewNetFixed),
         false, {"creds club"}, {"creds club"}, {true, false, true, WifiMode_::STA}, {}},
        {"resumed: the credentials are not written again",
         setting(WifiMode_::Both, WMState_::SD, kAp, kNewNetDhcp), setting(WifiMode_::Both, {}, {}, kNewNetFixed),
         true, {}, {"fixed 10.0.0.9"}, {true, true, true, WifiMode_::STA}, {}},
        {"new access point while on it",
         setting(WifiMode_::Both, WMState_::AD, kAp, kHomeDhcp), setting(WifiMode_::Both, {}, kNewAp), false,
         {"ap Scope"}, {"ap Scope"}, {true, true, false, WifiMode_::AP}, {}},
        {"unchanged access point only", setting(WifiMode_::AP, WMState_::AA, kAp), setting(WifiMode_::AP, {}, kAp),
         false, {}, {"mode 2 def"}, {true, true, false, {}}, {}},
        {"nothing to write", setting(WifiMode_::Both, WMState_::AD, kAp, kHomeDhcp), setting(WifiMode_::Both),
         false, {}, {}, {true, true, false, {}}, {}},
        {"unanswered credentials: pause, then go on",
         setting(WifiMode_::Both, WMState_::AD, kAp, kHomeDhcp), setting(WifiMode_::Both, {}, {}, kNewNetFixed),
         false, {"creds club"}, {"fixed 10.0.0.9", "creds club"}, {true, true, true, {}}, {8000}},
        {"unanswered credentials with no access point change still goes on to the mode",
         setting(WifiMode_::Both, WMState_::Ad, kAp, kHomeDhcp), setting(WifiMode_::AP, {}, {}, {}), false,
         {}, {"mode 2 def"}, {true, true, false, {}}, {}},
        {"refused first half of both modes ends the write",
         setting(WifiMode_::AP, WMState_::AA, kAp), setting(WifiMode_::Both, {}, {}, kHomeDhcp), false,
         {"mode 3 cur"}, {"mode 3 cur"}, {false, false, false, {}}, {}},
        {"refused second half of both modes ends the write",
         setting(WifiMode_::AP, WMState_::AA, kAp), setting(WifiMode_::Both, {}, {}, kHomeDhcp), false,
         {"mode 3 def"}, {"mode 3 cur", "mode 3 def"}, {false, false, false, {}}, {}},
        {"a failure after earlier credentials keeps them written",
         setting(WifiMode_::Both, WMState_::AD, kAp, kNewNetDhcp), setting(WifiMode_::Both, {}, {}, kNewNetFixed),
         true, {"fixed 10.0.0.9"}, {"fixed 10.0.0.9"}, {false, false, true, {}}, {}},
    };
    for (const Case& c : cases) {
        Planner t;
        t.module->failing = c.failing;
        WMProgrammerPlannerWriteState state;
        state.staWritten = c.staWrittenBefore;
        // Where among the module's commands the mount was let go.
        std::vector<size_t> letGoAt;
        const WMWriteResult r =
            t.planner.apply(state, c.current, c.wanted, [&] { letGoAt.push_back(t.module->calls.size()); });
        EXPECT_EQ(t.module->calls, c.calls) << c.name;
        // Once, just before the step that moves the link, which is the
        // write's last; never for a write that keeps it.
        EXPECT_EQ(letGoAt, c.result.needConnect.hasValue() ? std::vector<size_t>{c.calls.size() - 1}
                                                           : std::vector<size_t>{})
            << c.name;
        EXPECT_EQ(r.ok, c.result.ok) << c.name;
        EXPECT_EQ(r.allDone, c.result.allDone) << c.name;
        EXPECT_EQ(r.writeState.staWritten, c.result.staWritten) << c.name;
        EXPECT_EQ(r.needConnect, c.result.needConnect) << c.name;
        // Only the unanswered-credentials case expects a pause.
        EXPECT_EQ(t.cancellable->sleeps, c.pauses) << c.name;
    }
}

// A cancelled pause turns the unanswered-credentials case from success into a failure, while
// staWritten still records that the credentials went out.
TEST(WMProgrammerPlanner, CancelledPauseEndsTheWriteAsAFailure)
{
    Planner t;
    // Set so that the pause following the failed credentials ends by cancellation.
    t.cancellable->cancelAtSleep = 1;
    t.module->failing = {"creds club"};
    // An empty callback is passed; this write never reaches a link-moving step, so it is never
    // called.
    const WMWriteResult r = t.planner.apply({}, setting(WifiMode_::Both, WMState_::AD, kAp, kHomeDhcp),
                                            setting(WifiMode_::Both, {}, {}, kNewNetFixed), {});
    EXPECT_EQ(t.module->calls, (std::vector<std::string>{"fixed 10.0.0.9", "creds club"}));
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.allDone);
    // The credentials went out; a retry of the same write must not resend them.
    EXPECT_TRUE(r.writeState.staWritten);
    EXPECT_FALSE(r.needConnect.hasValue());
}

// writeWifiModeBoth sends exactly one command, the stored mode, and reports whether the module
// accepted it.
TEST(WMProgrammerPlanner, ModeBothWritesTheStoredDefault)
{
    for (bool accepted : {true, false}) {
        Planner t;
        if (!accepted)
            t.module->failing = {"mode 3 def"};
        EXPECT_EQ(t.planner.writeWifiModeBoth(), accepted);
        EXPECT_EQ(t.module->calls, std::vector<std::string>{"mode 3 def"});
    }
}
