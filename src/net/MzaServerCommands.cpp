// The commands of the text protocol. Units on the wire: degrees for
// azimuth, altitude, declination, site and offsets; hours for right
// ascension and sidereal time; degrees per second for rates.
#include <algorithm>
#include <cmath>

#include "astro/coords/IAstroCalc.h"
#include "astro/location/ILocation.h"
#include "core/log/MzLog.h"
#include "core/threads/QThreadPoster.h"
#include "net/IPMSharing.h"
#include "net/MzaServer.h"
#include "procedures/info/DeviceName.h"
#include "net/MzaUnits.h"
#include "pointing/store/IAlignmentDataContainer.h"
#include "pointing/store/TransportCipherSettings.h"

namespace Telk {

using namespace MzaUnits;

namespace {

// Commands whose answer never changes: capabilities and fixed properties.
const std::unordered_map<std::string, int>& fixedAnswers()
{
    // Looked up by getCmdSpec after commandTable, so a name listed in both would be answered by
    // its handler. Each value is sent alone as the reply, and none of these names needs an
    // argument.
    static const std::unordered_map<std::string, int> table = {
        {"CanFindHomeGet", 0},
        {"CanParkGet", 1},
        {"CanPulseGuideGet", 1},
        {"CanSetDeclinationRateGet", 0},
        {"CanSetGuideRatesGet", 1},
        {"CanSetParkGet", 1},
        {"CanSetPierSideGet", 1},
        {"CanSetRightAscensionRateGet", 0},
        {"CanSetTrackingGet", 1},
        {"CanSlewGet", 1},
        {"CanSlewAltAzGet", 1},
        {"CanSlewAltAzAsyncGet", 1},
        {"CanSlewAsyncGet", 1},
        {"CanSyncGet", 1},
        {"CanSyncAltAzGet", 1},
        {"CanUnparkGet", 1},
        {"AtHomeGet", 0},
        {"DoesRefractionGet", 0},
        {"EquatorialSystemGet", 1},
        {"DeclinationRateGet", 0},
        {"RightAscensionRateGet", 0},
    };
    return table;
}

// Known commands this system does not carry out.
const std::unordered_map<std::string, bool>& unimplementedNames()
{
    // Only the keys are read; isUnimplemented tests for presence, so the bool values play no part.
    static const std::unordered_map<std::string, bool> names = {
        {"ApertureAreaGet", true},     {"ApertureDiameterGet", true},   {"FocalLengthGet", true},
        {"DoesRefractionSet", true},   {"SlewSettleTimeGet", true},     {"SlewSettleTimeSet", true},
        {"DeclinationRateSet", true},  {"RightAscensionRateSet", true}, {"SiteElevationSet", true},
        {"SiteLatitudeSet", true},     {"SiteLongitudeSet", true},      {"UTCDateSet", true},
        {"SlewToAltAz", true},         {"SlewToCoordinates", true},     {"SlewToTarget", true},
        {"FindHome", true},
    };
    return names;
}

bool isUnimplemented(const std::string& name) { return unimplementedNames().count(name) != 0; }

// The arguments of the requests that take any, as mzaArgumentsMatch reads
// them, every form a request takes; the others take none. Only used to
// tell requests sent back to back apart: each command checks its own.
const std::unordered_map<std::string, std::vector<std::string>>& argumentForms()
{
    // A name missing here gets the form {""} in requestForms, meaning it takes no arguments.
    // "SlewToCoordinatesAsync" has two forms because its third, integer argument is optional.
    static const std::unordered_map<std::string, std::vector<std::string>> forms = {
        {"CanMoveAxis", {"i"}},
        {"AxisRates", {"i"}},
        {"TargetRightAscensionSet", {"d"}},
        {"TargetDeclinationSet", {"d"}},
        {"TrackingSet", {"i"}},
        {"TrackingRateSet", {"i"}},
        {"SideOfPierSet", {"i"}},
        {"GuideRateRightAscensionSet", {"d"}},
        {"GuideRateDeclinationSet", {"d"}},
        {"MoveAxis", {"id"}},
        {"SlewToAltAzAsync", {"dd"}},
        {"SlewToCoordinatesAsync", {"dd", "ddi"}},
        {"SyncToAltAz", {"dd"}},
        {"SyncToCoordinates", {"dd"}},
        {"PulseGuide", {"ii"}},
        {"TrailPointsTestRunCountDownSet", {"i"}},
        {"AddTrailPointsOffset", {"dd"}},
        // Known but not carried out: the values their clients send.
        {"DoesRefractionSet", {"i"}},
        {"SlewSettleTimeSet", {"i"}},
        {"DeclinationRateSet", {"d"}},
        {"RightAscensionRateSet", {"d"}},
        {"SiteElevationSet", {"d"}},
        {"SiteLatitudeSet", {"d"}},
        {"SiteLongitudeSet", {"d"}},
        {"UTCDateSet", {"l"}},
        {"SlewToAltAz", {"dd"}},
        {"SlewToCoordinates", {"dd"}},
    };
    return forms;
}

}  // namespace

// The optional fourth field, readsPosition, is set only on the six position reads; the other
// entries leave it at its default. A handler listed here shadows any entry of the same name in
// fixedAnswers or unimplementedNames.
const std::unordered_map<std::string, MzaServer::MemberSpec>& MzaServer::commandTable()
{
    // Name: handler, needs the mount, needs the controller (motions, syncs,
    // reads of the controller and of whether it slews). Stops are never
    // held back: aborting a slew and stopping a trail do not wait for it.
    static const std::unordered_map<std::string, MemberSpec> table = {
        {"ServerVersion", {&MzaServer::CP_ServerVersion, false, false}},
        {"ServerTestCommunication", {&MzaServer::CP_ServerTestCommunication, true, false}},
        {"ServerDeviceNameGet", {&MzaServer::CP_ServerDeviceNameGet, false, false}},
        {"SupportedActionsGet", {&MzaServer::CP_SupportedActionsGet, false, false}},
        {"AlignmentDataGet", {&MzaServer::CP_AlignmentDataGet, false, false}},
        {"CanMoveAxis", {&MzaServer::CP_CanMoveAxis, true, false}},
        {"AxisRates", {&MzaServer::CP_AxisRates, true, false}},
        {"SiteElevationGet", {&MzaServer::CP_SiteElevationGet, true, false}},
        {"SiteLatitudeGet", {&MzaServer::CP_SiteLatitudeGet, true, false}},
        {"SiteLongitudeGet", {&MzaServer::CP_SiteLongitudeGet, true, false}},
        {"SiderealTimeGet", {&MzaServer::CP_SiderealTimeGet, true, false}},
        {"UTCDateGet", {&MzaServer::CP_UTCDateGet, true, false}},
        {"TargetRightAscensionSet", {&MzaServer::CP_TargetRightAscensionSet, true, false}},
        {"TargetDeclinationSet", {&MzaServer::CP_TargetDeclinationSet, true, false}},
        {"TargetRightAscensionGet", {&MzaServer::CP_TargetRightAscensionGet, true, false}},
        {"TargetDeclinationGet", {&MzaServer::CP_TargetDeclinationGet, true, false}},
        {"TrackingRatesGet", {&MzaServer::CP_TrackingRatesGet, true, false}},
        {"AtParkGet", {&MzaServer::CP_AtParkGet, true, false}},
        {"IsPulseGuidingGet", {&MzaServer::CP_IsPulseGuidingGet, true, false}},
        {"TrackingGet", {&MzaServer::CP_TrackingGet, true, false}},
        {"SlewingGet", {&MzaServer::CP_SlewingGet, true, true}},
        {"AlignmentModeGet", {&MzaServer::CP_AlignmentModeGet, true, false}},
        {"TrackingRateGet", {&MzaServer::CP_TrackingRateGet, true, false}},
        {"SideOfPierGet", {&MzaServer::CP_SideOfPierGet, true, true}},
        {"TrackingSet", {&MzaServer::CP_TrackingSet, true, true}},
        {"TrackingRateSet", {&MzaServer::CP_TrackingRateSet, true, true}},
        {"SideOfPierSet", {&MzaServer::CP_SideOfPierSet, true, true}},
        {"GuideRateRightAscensionSet", {&MzaServer::CP_GuideRateRightAscensionSet, true, true}},
        {"GuideRateDeclinationSet", {&MzaServer::CP_GuideRateDeclinationSet, true, true}},
        {"GuideRateRightAscensionGet", {&MzaServer::CP_GuideRateRightAscensionGet, true, false}},
        {"GuideRateDeclinationGet", {&MzaServer::CP_GuideRateDeclinationGet, true, false}},
        {"AzimuthGet", {&MzaServer::CP_AzimuthGet, true, true, true}},
        {"AltitudeGet", {&MzaServer::CP_AltitudeGet, true, true, true}},
        {"AzimuthAltitudeGet", {&MzaServer::CP_AzimuthAltitudeGet, true, true, true}},
        {"RightAscensionGet", {&MzaServer::CP_RightAscensionGet, true, true, true}},
        {"DeclinationGet", {&MzaServer::CP_DeclinationGet, true, true, true}},
        {"RightAscensionDeclinationGet", {&MzaServer::CP_RightAscensionDeclinationGet, true, true, true}},
        {"SlewToTargetAsync", {&MzaServer::CP_SlewToTargetAsync, true, true}},
        {"SyncToTarget", {&MzaServer::CP_SyncToTarget, true, true}},
        {"AbortSlew", {&MzaServer::CP_AbortSlew, true, false}},
        {"MoveAxis", {&MzaServer::CP_MoveAxis, true, true}},
        {"SlewToAltAzAsync", {&MzaServer::CP_SlewToAltAzAsync, true, true}},
        {"SlewToCoordinatesAsync", {&MzaServer::CP_SlewToCoordinatesAsync, true, true}},
        {"SyncToAltAz", {&MzaServer::CP_SyncToAltAz, true, true}},
        {"SyncToCoordinates", {&MzaServer::CP_SyncToCoordinates, true, true}},
        {"Park", {&MzaServer::CP_Park, true, true}},
        {"Unpark", {&MzaServer::CP_Unpark, true, true}},
        {"SetPark", {&MzaServer::CP_SetPark, true, true}},
        {"PulseGuide", {&MzaServer::CP_PulseGuide, true, true}},
        {"TrackTrailPointsStatusGet", {&MzaServer::CP_TrackTrailPointsStatusGet, true, false}},
        {"StopTrackingTrailPoints", {&MzaServer::CP_StopTrackingTrailPoints, true, false}},
        {"TrailPointsTestRunCountDownSet", {&MzaServer::CP_TrailPointsTestRunCountDownSet, true, false}},
        {"AddTrailPointsOffset", {&MzaServer::CP_AddTrailPointsOffset, true, true}},
        {"TelkMountClockGet", {&MzaServer::CP_TelkMountClockGet, true, true}},
        {"SyncTelkMountClock", {&MzaServer::CP_SyncTelkMountClock, true, true}},
    };
    return table;
}

// Resolves a name in a fixed order: real handlers first, then fixed answers, then names known but
// not carried out. An unknown name gets a default-constructed spec.
MzaServer::CmdSpec MzaServer::getCmdSpec(const std::string& name)
{
    const auto& table = commandTable();
    auto it = table.find(name);
    if (it != table.end()) {
        // The member pointer is copied into the lambda, so nothing refers back to the table entry.
        // The lambda captures this, so the spec must not outlive the server.
        const Member member = it->second.member;
        return {[this, member](const Args& args) { return (this->*member)(args); }, it->second.needsMount,
                it->second.needsController, it->second.readsPosition};
    }
    auto fixed = fixedAnswers().find(name);
    if (fixed != fixedAnswers().end()) {
        const int value = fixed->second;
        // Fixed answers and unimplemented names both set only the second field, needsMount, to
        // true, and leave the controller flag at its default.
        return {[value](const Args&) { return ok({value}); }, true};
    }
    if (isUnimplemented(name))
        return {[](const Args&) { return status("Unimplemented"); }, true};
    // Unknown names reach this line, which returns the default-constructed spec.
    return {};
}

// Lists every name getCmdSpec resolves, plus each action prefixed with "Action,", with the
// argument forms used to split requests sent back to back. Sorting by name gives a stable order
// even though the three tables are unordered maps.
std::vector<MzaServer::RequestForm> MzaServer::requestForms()
{
    std::vector<RequestForm> out;
    const auto add = [&out](const std::string& name) {
        const auto it = argumentForms().find(name);
        // The empty string stands for a request with no arguments.
        out.push_back({name, it != argumentForms().end() ? it->second : std::vector<std::string>{""}});
    };
    for (const auto& entry : commandTable())
        add(entry.first);
    for (const auto& entry : fixedAnswers())
        add(entry.first);
    for (const auto& entry : unimplementedNames())
        add(entry.first);
    // Actions are given only the no-argument form. ClearSyncTo ignores its arguments anyway.
    for (const auto& entry : actionSpecs())
        out.push_back({"Action," + entry.first, {""}});
    // The comparator looks only at the name. If a name were ever listed twice, std::sort would
    // leave the order of those copies unspecified.
    std::sort(out.begin(), out.end(), [](const RequestForm& a, const RequestForm& b) { return a.name < b.name; });
    return out;
}

// Filled on the first call rather than held in a static, because the handler captures this. The
// ClearSyncTo spec marks it as needing the mount.
const std::unordered_map<std::string, MzaServer::CmdSpec>& MzaServer::actionSpecs()
{
    if (actions_.empty())
        actions_["ClearSyncTo"] = {[this](const Args& args) { return Action_ClearSyncTo(args); }, true};
    return actions_;
}

// --- server and information ---------------------------------------------------

MzaServer::MethodRet MzaServer::CP_ServerVersion(const Args&) { return ok({2, 4, 18}); }

MzaServer::MethodRet MzaServer::CP_ServerTestCommunication(const Args&) { return ok(); }

// The rates TrackingRateSet takes: sidereal, lunar, solar.
MzaServer::MethodRet MzaServer::CP_TrackingRatesGet(const Args&) { return ok({0, 1, 2}); }

MzaServer::MethodRet MzaServer::CP_ServerDeviceNameGet(const Args&)
{
    // A name with ',' cannot be carried: the argument refuses it and the
    // request is answered "Error".
    return ok({DeviceName::GetDeviceName()});
}

// The names come out in the unordered map's iteration order, so a client must not rely on their
// order.
MzaServer::MethodRet MzaServer::CP_SupportedActionsGet(const Args&)
{
    std::vector<MzaArgument> names;
    for (const auto& entry : actionSpecs())
        names.emplace_back(entry.first);
    return ok(std::move(names));
}

MzaServer::MethodRet MzaServer::CP_AlignmentDataGet(const Args&)
{
    // Only while the user shares the model with other copies. The model
    // is read from its snapshot, on this thread.
    if (!pmSharing_ || !pmSharing_->serving() || !alignmentData_)
        return silence();
    // The cipher settings are read from the store on every request, so a change in them applies to
    // the next reply without a restart.
    return ok({alignmentData_->getAnyTad().toString(TransportCipherSettings::read(store_.get()))});
}

// The shared_ptr is copied first, so the posted task keeps the container alive even if
// alignmentData_ is replaced or cleared before the task runs. With no container, the reply is
// still ok and nothing is posted.
MzaServer::MethodRet MzaServer::Action_ClearSyncTo(const Args&)
{
    // Handed to the model's own thread; the reply does not wait for it.
    std::shared_ptr<IAlignmentDataContainer> container = alignmentData_;
    if (container)
        QThreadPoster::post(container->thread(), [container] {
            // The reset runs on another thread where no caller waits for it, so an exception is
            // caught and logged there instead of escaping the posted task.
            try {
                container->reset();
            } catch (const std::exception& e) {
                MzLog("MzaServer: ClearSyncTo failed: %s", e.what());
            }
        });
    return ok();
}

// --- axes -------------------------------------------------------------------

MzaServer::MethodRet MzaServer::CP_CanMoveAxis(const Args& args)
{
    if (!mzaArgumentsMatch(args, "i"))
        return status("Error");
    // An argument of the right type that names no axis is not an error: it is answered 0, meaning
    // the axis cannot move.
    return ok({isAxis(args[0].toInteger()) ? 1 : 0});
}

MzaServer::MethodRet MzaServer::CP_AxisRates(const Args& args)
{
    if (!mzaArgumentsMatch(args, "i"))
        return status("Error");
    // An unknown axis gets an ok reply with no values, an empty list of rates.
    if (!isAxis(args[0].toInteger()))
        return ok();
    // The single range, 0 to 4 degrees per second, is the same limit CP_MoveAxis enforces through
    // kMaxAxisRateDeg.
    return ok({0.0, 4.0});
}

// --- site and time ----------------------------------------------------------

MzaServer::MethodRet MzaServer::CP_SiteElevationGet(const Args&) { return ok({location_->altitudeMeter()}); }

MzaServer::MethodRet MzaServer::CP_SiteLatitudeGet(const Args&)
{
    // The latitude is kept in radians. For example, 0.8727 rad times kRadToDeg gives about 50.0
    // degrees.
    return ok({location_->latitudeRad() * kRadToDeg});
}

MzaServer::MethodRet MzaServer::CP_SiteLongitudeGet(const Args&)
{
    // The location keeps longitude positive west; clients expect east.
    return ok({-location_->longitudeRad() * kRadToDeg});
}

// The local mean sidereal time is turned from radians into hours, so π rad becomes 12 h.
MzaServer::MethodRet MzaServer::CP_SiderealTimeGet(const Args&) { return ok({astroCalc_->lmstRad() * kRadToHour}); }

MzaServer::MethodRet MzaServer::CP_UTCDateGet(const Args&)
{
    // Integer division truncates to whole seconds since the Unix epoch. For example,
    // 1,700,000,000,999 ms becomes 1,700,000,000.
    return ok({static_cast<long long>(astroClock_->unixMs() / 1000)});
}

// --- target -----------------------------------------------------------------

MzaServer::MethodRet MzaServer::CP_TargetRightAscensionSet(const Args& args)
{
    if (!mzaArgumentsMatch(args, "d"))
        return status("Error");
    const double hours = args[0].toDouble();
    // The target is only ever slewed to: a value that is not a number must
    // not reach the mount through it.
    if (!std::isfinite(hours))
        return status("InvalidValue");
    // The value is stored in radians, so 6 h becomes π/2. The getter converts it back with
    // kRadToHour.
    target_.setRa(hours * kHourToRad);
    return ok();
}

MzaServer::MethodRet MzaServer::CP_TargetDeclinationSet(const Args& args)
{
    if (!mzaArgumentsMatch(args, "d"))
        return status("Error");
    // Unlike the slews and syncs, no check against ±90 is made here. Any finite number of degrees
    // is kept.
    const double deg = args[0].toDouble();
    if (!std::isfinite(deg))
        return status("InvalidValue");
    target_.setDec(deg * kDegToRad);
    return ok();
}

MzaServer::MethodRet MzaServer::CP_TargetRightAscensionGet(const Args&)
{
    // The right ascension stays unset until TargetRightAscensionSet, SlewToCoordinatesAsync or
    // SyncToCoordinates stores one. Until then the read answers InvalidOperation.
    const Nullable<double> ra = target_.ra();
    if (!ra)
        return status("InvalidOperation");
    return ok({ra.value() * kRadToHour});
}

MzaServer::MethodRet MzaServer::CP_TargetDeclinationGet(const Args&)
{
    // The declination is checked on its own, so it can be read back while the right ascension is
    // still unset. SlewToTargetAsync, by contrast, needs both.
    const Nullable<double> dec = target_.dec();
    if (!dec)
        return status("InvalidOperation");
    return ok({dec.value() * kRadToDeg});
}

}  // namespace Telk
