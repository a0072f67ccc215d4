// The commands that act on the mount. Each takes the mount object anew: the
// link may have gone since the request was accepted, and then the request
// goes unanswered like any other that needs a mount. Those that need the
// controller run off the server thread (the command table says which), and
// there wait for a controller that pauses.
#include <cmath>

#include "astro/coords/IAstroCalc.h"
#include "core/log/MzLog.h"
#include "core/math/Angles.h"
#include "mount/connect/IMountConnection.h"
#include "net/ControllerWait.h"
#include "net/MzaServer.h"
#include "net/MzaUnits.h"

namespace Telk {

using namespace MzaUnits;

namespace {

// The fastest axis rate a client may ask for, degrees per second.
constexpr double kMaxAxisRateDeg = 4.0;

bool inRange(double v, double lo, double hi) { return v >= lo && v <= hi; }  // false for NaN

const char* prohibitionText(const Nullable<SlewToProhibition_::E>& why)
{
    if (!why)
        return "refused by the mount";
    return why.value() == SlewToProhibition_::TooCloseToSun ? "too close to the Sun" : "outside the altitude limits";
}

}  // namespace

bool MzaServer::mountPresent() { return mount() != nullptr; }

MzaServer::MethodRet MzaServer::onMount(const std::function<MethodRet(IMount&)>& command)
{
    const std::shared_ptr<IMount> m = mount();
    return m ? command(*m) : silence();
}

MzaServer::MethodRet MzaServer::onUnparkedMount(const std::function<MethodRet(IMount&)>& command)
{
    return onMount([&](IMount& m) { return m.parked() ? status("InvalidOperation") : command(m); });
}

std::shared_ptr<IMount> MzaServer::mount()
{
    std::shared_ptr<IMount> m = mountConnection_ ? mountConnection_->mountShared() : nullptr;
    // Once its controller was found silent, the mount is served as none:
    // nothing read from it is live. A controller that only pauses is waited
    // for by the commands that need it, off the server thread.
    if (!m || m->controllerGone())
        return nullptr;
    if (const ControllerWait* wait = ControllerWait::current(); wait && !wait->await(*m))
        return nullptr;
    return m;
}

// --- outcome of a mount command -------------------------------------------------

MzaServer::MethodRet MzaServer::fromCmdRet(const CmdRet& ret)
{
    switch (ret.type) {
    case CmdRetType_::Ok:
        return ok();
    case CmdRetType_::Timeout:
        return silence();
    default:
        return status("Error");
    }
}

// --- state reads ------------------------------------------------------------------

MzaServer::MethodRet MzaServer::CP_AtParkGet(const Args&)
{
    return onMount([](IMount& m) { return ok({m.parked() ? 1 : 0}); });
}

MzaServer::MethodRet MzaServer::CP_IsPulseGuidingGet(const Args&)
{
    return onMount([](IMount& m) { return ok({m.duringPulseGuide() ? 1 : 0}); });
}

MzaServer::MethodRet MzaServer::CP_TrackingGet(const Args&)
{
    return onMount([](IMount& m) { return ok({m.trackingEnabled() ? 1 : 0}); });
}

MzaServer::MethodRet MzaServer::CP_SlewingGet(const Args&)
{
    return onMount([&](IMount& m) {
        const bool slewing = !m.duringPulseGuide()
                             && (m.slewToTarget().hasValue() || m.manualSlewDirection(AXIS1) != 0
                                 || m.manualSlewDirection(AXIS2) != 0);
        return ok({slewing ? 1 : 0});
    });
}

MzaServer::MethodRet MzaServer::CP_AlignmentModeGet(const Args&)
{
    return onMount([&](IMount& m) {
        return ok({m.mountMode() == MountMode_::AZ ? 0 : 2});
    });
}

MzaServer::MethodRet MzaServer::CP_TrackingRateGet(const Args&)
{
    return onMount([&](IMount& m) {
        const Nullable<TrackingRate> rate = m.trackingRate();
        // Without a rate the point-and-track target's; with neither the read
        // raises and the request is answered Error.
        const int value = static_cast<int>(rate ? rate.value() : m.pointAndTrackTarget().value().trackingRate);
        if (static_cast<unsigned>(value) >= 3)
            return status("Error");
        return ok({value});
    });
}

MzaServer::MethodRet MzaServer::CP_SideOfPierGet(const Args&)
{
    return onMount([&](IMount& m) {
        const CmdResp<SideOfPier> side = ControllerWait::readAfterPause(m, [&m] { return m.sideOfPier(); });
        if (!side.isOk())
            return silence();
        return ok({static_cast<int>(side.value())});
    });
}

// --- setters ------------------------------------------------------------------------

MzaServer::MethodRet MzaServer::CP_TrackingSet(const Args& args)
{
    if (!mzaArgumentsMatch(args, "i"))
        return status("Error");
    return onMount([&](IMount& m) {
        m.setTrackingEnabled(args[0].toInteger() != 0);
        return ok();
    });
}

MzaServer::MethodRet MzaServer::CP_TrackingRateSet(const Args& args)
{
    if (!mzaArgumentsMatch(args, "i"))
        return status("Error");
    const std::int32_t v = args[0].toInteger();
    if (static_cast<std::uint32_t>(v) > 2)
        return status("InvalidValue");
    return onMount([&](IMount& m) {
        m.setTrackingRate(static_cast<TrackingRate>(v));
        return ok();
    });
}

MzaServer::MethodRet MzaServer::CP_SideOfPierSet(const Args& args)
{
    if (!mzaArgumentsMatch(args, "i"))
        return status("Error");
    const std::int32_t v = args[0].toInteger();
    // Only the two sides exist; another number is not a side.
    if (v != SideOfPier_0 && v != SideOfPier_1)
        return status("InvalidValue");
    return onMount([&](IMount& m) {
        return m.setSideOfPier(static_cast<SideOfPier>(v)).ok() ? ok() : status("Error");
    });
}

MzaServer::MethodRet MzaServer::guideRateSet(AXISID axis, const Args& args)
{
    if (!mzaArgumentsMatch(args, "d"))
        return status("Error");
    const double degPerSec = args[0].toDouble();
    if (!std::isfinite(degPerSec))
        return status("InvalidValue");
    return onMount([&](IMount& m) { return m.setGuidingSpeed(axis, degPerSec * kDegToRad) ? ok() : silence(); });
}

MzaServer::MethodRet MzaServer::guideRateGet(AXISID axis)
{
    return onMount([axis](IMount& m) { return ok({m.getGuidingSpeed(axis) * kRadToDeg}); });
}

MzaServer::MethodRet MzaServer::CP_GuideRateRightAscensionSet(const Args& args) { return guideRateSet(AXIS1, args); }
MzaServer::MethodRet MzaServer::CP_GuideRateDeclinationSet(const Args& args) { return guideRateSet(AXIS2, args); }
MzaServer::MethodRet MzaServer::CP_GuideRateRightAscensionGet(const Args&) { return guideRateGet(AXIS1); }
MzaServer::MethodRet MzaServer::CP_GuideRateDeclinationGet(const Args&) { return guideRateGet(AXIS2); }

// --- position reads --------------------------------------------------------------------

MzaServer::MethodRet MzaServer::positionRead(CoordType kind, const std::function<MethodRet(U_ASTRO_COORD)>& reply)
{
    return onMount([&](IMount& m) {
        const CmdResp<U_ASTRO_COORD> hd = liveHDObsv(m);
        if (!hd.isOk())
            return silence();
        return reply(astroCalc_->calcCoord({hd.value(), HDObsv}, kind).coord);
    });
}

MzaServer::MethodRet MzaServer::CP_AzimuthGet(const Args&)
{
    return positionRead(AzAltObsv, [](U_ASTRO_COORD c) { return ok({NormalizedRad0_2PI(c.coord1) * kRadToDeg}); });
}

MzaServer::MethodRet MzaServer::CP_AltitudeGet(const Args&)
{
    return positionRead(AzAltObsv, [](U_ASTRO_COORD c) { return ok({c.coord2 * kRadToDeg}); });
}

MzaServer::MethodRet MzaServer::CP_AzimuthAltitudeGet(const Args&)
{
    return positionRead(AzAltObsv, [](U_ASTRO_COORD c) {
        return ok({NormalizedRad0_2PI(c.coord1) * kRadToDeg, c.coord2 * kRadToDeg});
    });
}

MzaServer::MethodRet MzaServer::CP_RightAscensionGet(const Args&)
{
    return positionRead(RDJNow, [](U_ASTRO_COORD c) { return ok({c.coord1 * kRadToHour}); });
}

MzaServer::MethodRet MzaServer::CP_DeclinationGet(const Args&)
{
    return positionRead(RDJNow, [](U_ASTRO_COORD c) { return ok({c.coord2 * kRadToDeg}); });
}

MzaServer::MethodRet MzaServer::CP_RightAscensionDeclinationGet(const Args&)
{
    return positionRead(RDJNow, [](U_ASTRO_COORD c) { return ok({c.coord1 * kRadToHour, c.coord2 * kRadToDeg}); });
}

// --- slews and syncs ------------------------------------------------------------------

MzaServer::MethodRet MzaServer::guardedSlew(IMount& m, const MountTarget& target)
{
    // The Go-To replaces whatever moves the axes inside the mount, and this
    // returns at once: nothing on the server thread waits for the mount.
    // The mount refuses a target near the Sun without the user's permission
    // (the same guard the pages' Go-Tos pass) or outside the altitude range,
    // and one that a stop overtook since the request arrived.
    const bool started = m.slewToAsync(target);
    if (!started)
        MzLog("MzaServer: Go-To to %.4f/%.4f (kind %d) refused: %s", target.coord.coord.coord1,
              target.coord.coord.coord2, static_cast<int>(target.coord.type),
              prohibitionText(m.slewToProhibition(target)));
    return started ? ok() : status("Error");
}

MzaServer::MethodRet MzaServer::slewToRaDec(U_ASTRO_COORD raDec, bool j2000)
{
    return onUnparkedMount([&](IMount& m) {
        MountTarget target;
        target.name = "Target";
        target.coord = j2000 ? astroCalc_->calcCoord({raDec, RDJ2000}, RDJNow) : AstroCoord{raDec, RDJNow};
        target.trackingRate = TrackingRate::Sidereal;
        return guardedSlew(m, target);
    });
}

MzaServer::MethodRet MzaServer::syncToHDObsv(U_ASTRO_COORD hd)
{
    return onUnparkedMount([&](IMount& m) {
        return fromCmdRet(m.syncTo({hd, HDObsv}, std::string()));
    });
}

MzaServer::MethodRet MzaServer::CP_AbortSlew(const Args&)
{
    return onMount([&](IMount& m) {
        // A stop whatever the state: a motion asked before it (an unpark
        // and a hand slew waiting for a pausing controller, say) is refused,
        // and whatever holds the axes is stopped, also on a parked mount (a
        // Go-To another client started there that has not moved yet): the
        // mount keeps the park. The answer is the protocol's for a parked
        // mount.
        const bool parked = m.parked();
        m.abortSlewAsync();
        return parked ? status("InvalidOperation") : ok();
    });
}

MzaServer::MethodRet MzaServer::CP_MoveAxis(const Args& args)
{
    if (!mzaArgumentsMatch(args, "id"))
        return status("Error");
    const std::int32_t axis = args[0].toInteger();
    const double rate = args[1].toDouble();
    if (!isAxis(axis) || !inRange(std::fabs(rate), 0.0, kMaxAxisRateDeg))
        return status("InvalidValue");
    return onMount([&](IMount& m) {
        const AXISID id = static_cast<AXISID>(axis);
        // Rate 0 is a stop, taken as it arrives and acting whatever the
        // state (see AbortSlew); a motion starts only if no stop came since
        // it was asked for.
        if (m.parked()) {
            if (rate == 0.0)
                m.stopAxisAsync(id);
            return status("InvalidOperation");
        }
        return m.moveAxis(id, rate * kDegToRad) ? ok() : status("Error");
    });
}

MzaServer::MethodRet MzaServer::CP_SlewToAltAzAsync(const Args& args)
{
    if (!mzaArgumentsMatch(args, "dd"))
        return status("Error");
    const double az = args[0].toDouble();
    const double alt = args[1].toDouble();
    if (!inRange(az, 0, 360) || !inRange(alt, 0, 90))
        return status("InvalidValue");
    return onUnparkedMount([&](IMount& m) {
        MountTarget target;
        target.coord = {{az * kDegToRad, alt * kDegToRad}, AzAltObsv};
        target.trackingRate = TrackingRate::Sidereal;
        return guardedSlew(m, target);
    });
}

MzaServer::MethodRet MzaServer::CP_SlewToCoordinatesAsync(const Args& args)
{
    if (args.size() < 2 || !args[0].isDouble() || !args[1].isDouble())
        return status("Error");
    const double raHours = args[0].toDouble();
    const double decDeg = args[1].toDouble();
    if (!inRange(raHours, 0, 24) || !inRange(decDeg, -90, 90))
        return status("InvalidValue");
    if (args.size() >= 3 && !args[2].isInteger())
        return status("Error");
    const bool j2000 = args.size() >= 3 && args[2].toInteger() != 0;
    // The request's own values, whatever other clients store meanwhile.
    const U_ASTRO_COORD raDec{raHours * kHourToRad, decDeg * kDegToRad};
    target_.set(raDec);
    return slewToRaDec(raDec, j2000);
}

MzaServer::MethodRet MzaServer::CP_SlewToTargetAsync(const Args&)
{
    const Nullable<U_ASTRO_COORD> raDec = target_.both();
    if (!raDec)
        return status("InvalidOperation");
    return slewToRaDec(raDec.value(), false);
}

MzaServer::MethodRet MzaServer::CP_SyncToAltAz(const Args& args)
{
    if (!mzaArgumentsMatch(args, "dd"))
        return status("Error");
    const double az = args[0].toDouble();
    const double alt = args[1].toDouble();
    if (!inRange(az, 0, 360) || !inRange(alt, 0, 90))
        return status("InvalidValue");
    return syncToHDObsv(astroCalc_->calcCoord({{az * kDegToRad, alt * kDegToRad}, AzAltObsv}, HDObsv).coord);
}

MzaServer::MethodRet MzaServer::CP_SyncToCoordinates(const Args& args)
{
    if (!mzaArgumentsMatch(args, "dd"))
        return status("Error");
    const double raHours = args[0].toDouble();
    const double decDeg = args[1].toDouble();
    if (!inRange(raHours, 0, 24) || !inRange(decDeg, -90, 90))
        return status("InvalidValue");
    const U_ASTRO_COORD raDec{raHours * kHourToRad, decDeg * kDegToRad};
    target_.set(raDec);
    return syncToHDObsv(astroCalc_->calcCoord({raDec, RDJNow}, HDObsv).coord);
}

MzaServer::MethodRet MzaServer::CP_SyncToTarget(const Args&)
{
    const Nullable<U_ASTRO_COORD> raDec = target_.both();
    if (!raDec)
        return status("InvalidOperation");
    return syncToHDObsv(astroCalc_->calcCoord({raDec.value(), RDJNow}, HDObsv).coord);
}

MzaServer::MethodRet MzaServer::CP_Park(const Args&)
{
    return onMount([&](IMount& m) {
        // The park counted as a stop once, when it arrived: a motion asked
        // after it still starts. A stop asked since it arrived wins over the
        // park as over any motion.
        return m.parkAsync() ? ok() : status("Error");
    });
}

MzaServer::MethodRet MzaServer::CP_Unpark(const Args&)
{
    return onMount([&](IMount& m) {
        m.unpark();
        return ok();
    });
}

MzaServer::MethodRet MzaServer::CP_SetPark(const Args&)
{
    return onMount([&](IMount& m) {
        m.setParkPositionAsync();
        return ok();
    });
}

MzaServer::MethodRet MzaServer::CP_PulseGuide(const Args& args)
{
    if (!mzaArgumentsMatch(args, "ii"))
        return status("Error");
    const std::int32_t direction = args[0].toInteger();
    const std::int32_t durationMs = args[1].toInteger();
    if (static_cast<std::uint32_t>(direction) > 3)
        return status("Error");
    return onUnparkedMount([&](IMount& m) {
        // 0 and 1 move in declination (axis 2), 2 and 3 in right ascension.
        const AXISID axis = direction < 2 ? AXIS2 : AXIS1;
        return m.pulseGuideAxisAsync(axis, direction % 2 == 0, durationMs) ? ok() : status("Error");
    });
}

// --- trail points and the mount clock ------------------------------------------------

MzaServer::MethodRet MzaServer::CP_TrackTrailPointsStatusGet(const Args&)
{
    return onMount([&](IMount& m) {
        const Nullable<TrailPointsTaskInfo> info = m.trailPointsTaskInfo();
        if (!info)
            return status("InvalidOperation");
        if (m.trailPointsTracking())
            return ok({0});
        const QVariant result = info.value().cmdRet;
        if (!result.canConvert<CmdRet>())
            return ok({0});
        switch (result.value<CmdRet>().type) {
        case CmdRetType_::Ok:
            return ok({1});
        case CmdRetType_::Cancel:
            return ok({2});
        default:
            return status("Error");
        }
    });
}

MzaServer::MethodRet MzaServer::CP_StopTrackingTrailPoints(const Args&)
{
    return onMount([&](IMount& m) {
        m.stopTrailPointsAsync();
        return ok();
    });
}

MzaServer::MethodRet MzaServer::CP_TrailPointsTestRunCountDownSet(const Args& args)
{
    return onMount([&](IMount& m) {
        if (!m.canTrackTrailPoints())
            return status("Unimplemented");
        if (!mzaArgumentsMatch(args, "i") || args[0].toInteger() < 0)
            return status("Error");
        m.setTestRunCountDown_Microsec(static_cast<std::uint32_t>(args[0].toInteger()));
        return ok();
    });
}

MzaServer::MethodRet MzaServer::CP_AddTrailPointsOffset(const Args& args)
{
    return onMount([&](IMount& m) {
        if (!m.canTrackTrailPoints())
            return status("Unimplemented");
        if (!mzaArgumentsMatch(args, "dd"))
            return status("Error");
        const double a = args[0].toDouble();
        const double b = args[1].toDouble();
        if (!std::isfinite(a) || !std::isfinite(b))
            return status("InvalidValue");
        const CmdResp<U_ASTRO_COORD> r = m.addTrailPointsOffset({a * kDegToRad, b * kDegToRad});
        if (!r.isOk())
            return silence();
        return ok({r.value().coord1 * kRadToDeg, r.value().coord2 * kRadToDeg});
    });
}

MzaServer::MethodRet MzaServer::CP_TelkMountClockGet(const Args&)
{
    return onMount([&](IMount& m) {
        const CmdResp<std::int64_t> clock = ControllerWait::readAfterPause(m, [&m] { return m.getMountClock(); });
        if (!clock.isOk())
            return silence();
        return ok({static_cast<long long>(clock.value())});
    });
}

MzaServer::MethodRet MzaServer::CP_SyncTelkMountClock(const Args&)
{
    return onMount([&](IMount& m) {
        return m.setMountClock().ok() ? ok() : silence();
    });
}

}  // namespace Telk
