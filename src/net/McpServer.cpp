#include "net/McpServer.h"

#include <QCoreApplication>
#include <algorithm>
#include <iterator>
#include <atomic>
#include <cmath>
#include <ctime>
#include <stdexcept>

#include "astro/coords/IAstroCalc.h"
#include "astro/format/AngleParts.h"
#include "astro/location/ILocation.h"
#include "core/log/MzLog.h"
#include "link/protocol/AxisMotionConstants.h"
#include "mount/connect/IMountConnection.h"
#include "net/CallOnThreadOf.h"
#include "net/McpAngles.h"
#include "pointing/store/IAlignmentDataContainer.h"

namespace Telk {

namespace {

void send(INetServer::IStream* s, const std::string& bytes)
{
    s->write(bytes.data(), static_cast<long long>(bytes.size()));
}

void sendAck(INetServer::IStream* s) { send(s, "#"); }

Nullable<AXISID> axisOf(unsigned char device)
{
    if (device == 16)
        return AXIS1;
    if (device == 17)
        return AXIS2;
    return {};
}

// Degrees, minutes, seconds of the absolute angle, seconds rounded, each
// kept to one byte.
std::string dmsBytes(double rad)
{
    const AngleParts p = radToAngleParts(std::fabs(rad), true, 2);
    std::string out;
    out += static_cast<char>(static_cast<unsigned char>(static_cast<int>(p.degOrHour)));
    out += static_cast<char>(static_cast<unsigned char>(static_cast<int>(p.minute)));
    out += static_cast<char>(static_cast<unsigned char>(static_cast<int>(p.second)));
    return out;
}

// A letter and the most argument bytes any letter takes.
long long longestRequest()
{
    long long longest = 1;
    for (int c = 0; c < 256; ++c) {
        if (const McpServer::CmdSpec* spec = McpServer::getCmdSpec(static_cast<char>(c)))
            longest = std::max(longest, 1 + static_cast<long long>(spec->argumentBytes));
    }
    return longest;
}

}  // namespace

McpServer::McpServer(std::shared_ptr<ILocation> location, std::shared_ptr<IAstroCalc> astroCalc,
                     std::shared_ptr<IAstroClock> astroClock, std::shared_ptr<IMountConnection> mountConnection,
                     std::shared_ptr<IAlignmentDataContainer> alignmentData, std::shared_ptr<INetServer> netServer,
                     std::shared_ptr<IKVStore> store)
    : MountBoundAppServer(std::move(mountConnection), std::move(netServer), std::move(store), kPortKey, kDefaultPort,
                          longestRequest()),
      location_(std::move(location)),
      astroCalc_(std::move(astroCalc)),
      astroClock_(std::move(astroClock)),
      alignmentData_(std::move(alignmentData))
{
}

McpServer::~McpServer() { endService(); }

const McpServer::CmdSpec* McpServer::getCmdSpec(char letter)
{
    static const CmdSpec table[] = {
        {'P', 7, &McpServer::CP_P},
        {'E', 0, &McpServer::CP_GetRD},
        {'e', 0, &McpServer::CP_GetRD},
        {'Z', 0, &McpServer::CP_GetAZ},
        {'z', 0, &McpServer::CP_GetAZ},
        {'R', 9, &McpServer::CP_GotoRD},
        {'r', 17, &McpServer::CP_GotoRD},
        {'B', 9, &McpServer::CP_GotoAZ},
        {'b', 17, &McpServer::CP_GotoAZ},
        {'S', 9, &McpServer::CP_Sync},
        {'s', 17, &McpServer::CP_Sync},
        {'t', 0, &McpServer::CP_GetTracking},
        {'T', 1, &McpServer::CP_SetTracking},
        {'w', 0, &McpServer::CP_GetLocation},
        {'W', 8, &McpServer::CP_SetLocation},
        {'h', 0, &McpServer::CP_GetTime},
        {'H', 8, &McpServer::CP_SetTime},
        {'V', 0, &McpServer::CP_GetVersion},
        {'m', 0, &McpServer::CP_GetModel},
        {'K', 1, &McpServer::CP_Echo},
        {'J', 0, &McpServer::CP_IsAligned},
        {'L', 0, &McpServer::CP_IsGotoRunning},
        {'M', 0, &McpServer::CP_CancelGoto},
        {'p', 0, &McpServer::CP_GetPointingState},
    };
    for (const CmdSpec& spec : table) {
        if (spec.letter == letter)
            return &spec;
    }
    return nullptr;
}

void McpServer::handleTcp(INetServer::IStream* stream, IMount& mount)
{
    for (;;) {
        char letter = 0;
        if (stream->peek(&letter, 1) != 1)
            return;
        const CmdSpec* spec = getCmdSpec(letter);
        if (!spec) {
            stream->skip(1);
            continue;
        }
        if (stream->bytesAvailable() < 1 + static_cast<long long>(spec->argumentBytes))
            return;
        stream->skip(1);
        CBytes argument(std::vector<unsigned char>(spec->argumentBytes));
        const long long n = static_cast<long long>(spec->argumentBytes);
        // Counted as buffered above, so this cannot fall short.
        if (n > 0 && stream->waitRead(reinterpret_cast<char*>(argument.data()), n) != n)
            throw std::runtime_error("read error");
        try {
            (this->*spec->operation)(stream, mount, letter, argument);
        } catch (const std::exception& e) {
            // The request goes unanswered; the ones after it are served.
            MzLog("McpServer: '%c' failed: %s", letter, e.what());
        }
    }
}

// --- positions --------------------------------------------------------------

void McpServer::CP_GetRD(INetServer::IStream* s, IMount& mount, char letter, const CBytes&)
{
    const CmdResp<U_ASTRO_COORD> hd = mount.recentHDObsv();
    if (!hd.isOk())
        return;
    const AstroCoord rdJNow = astroCalc_->calcCoord({hd.value(), HDObsv}, RDJNow);
    const AstroCoord rdJ2000 = astroCalc_->calcCoord(rdJNow, RDJ2000);
    send(s, encodedAngles_Make(rdJ2000.coord, letter == 'e'));
}

void McpServer::CP_GetAZ(INetServer::IStream* s, IMount& mount, char letter, const CBytes&)
{
    const CmdResp<U_ASTRO_COORD> hd = mount.recentHDObsv();
    if (!hd.isOk())
        return;
    const AstroCoord azAlt = astroCalc_->calcCoord({hd.value(), HDObsv}, AzAltObsv);
    send(s, encodedAngles_Make(azAlt.coord, letter == 'z'));
}

// --- Go-To and sync ---------------------------------------------------------

bool McpServer::pm_Goto(IMount& mount, const U_ASTRO_COORD& rdJNow)
{
    MountTarget target;
    target.name = "PC Target";
    target.coord = {rdJNow, RDJNow};
    // The mount's checks refuse it (nothing then changes), or it replaces
    // whatever moved the axes. Either way at once: the Go-To's start and
    // end are its own, and nothing here waits for them.
    std::shared_ptr<GoToHandle> goTo = mount.startGoTo(target);
    if (!goTo)
        return false;
    lastGoTo_ = std::move(goTo);
    return true;
}

void McpServer::CP_GotoRD(INetServer::IStream* s, IMount& mount, char letter, const CBytes& arg)
{
    const Nullable<U_ASTRO_COORD> rdJ2000 = encodedAngles_Parse(arg, letter == 'r');
    if (!rdJ2000)
        return;
    const AstroCoords coords = astroCalc_->calcCoordsFromRDJ2000(rdJ2000.value(), RDJNow, 0.0, 0.0);
    // Acknowledged once the mount has taken the Go-To.
    if (pm_Goto(mount, coords.get(RDJNow).value().coord))
        sendAck(s);
}

void McpServer::CP_GotoAZ(INetServer::IStream* s, IMount& mount, char letter, const CBytes& arg)
{
    const Nullable<U_ASTRO_COORD> azAlt = encodedAngles_Parse(arg, letter == 'b');
    if (!azAlt)
        return;
    const AstroCoord rdJNow = astroCalc_->calcCoord({azAlt.value(), AzAlt}, RDJNow);
    if (pm_Goto(mount, rdJNow.coord))
        sendAck(s);
}

void McpServer::CP_Sync(INetServer::IStream* s, IMount& mount, char letter, const CBytes& arg)
{
    const Nullable<U_ASTRO_COORD> rdJ2000 = encodedAngles_Parse(arg, letter == 's');
    if (!rdJ2000)
        return;
    if (mount.syncTo({rdJ2000.value(), RDJ2000}, std::string()).ok())
        sendAck(s);
}

void McpServer::CP_CancelGoto(INetServer::IStream* s, IMount& mount, char, const CBytes&)
{
    mount.abortSlewAsync();
    sendAck(s);
}

void McpServer::CP_IsGotoRunning(INetServer::IStream* s, IMount& mount, char, const CBytes&)
{
    // The client's own Go-To runs from the acknowledgement until it ends,
    // also while it still waits for the axes; one started elsewhere counts
    // while the mount runs it.
    const bool ownRunning = lastGoTo_ && !lastGoTo_->ended();
    send(s, ownRunning || mount.slewingTo() ? "1#" : "0#");
}

// --- tracking ---------------------------------------------------------------

void McpServer::CP_GetTracking(INetServer::IStream* s, IMount& mount, char, const CBytes&)
{
    char mode = 0;
    if (mount.trackingEnabled())
        mode = mount.mountMode() == MountMode_::AZ ? 1 : 2;
    send(s, std::string{mode, '#'});
}

void McpServer::CP_SetTracking(INetServer::IStream* s, IMount& mount, char, const CBytes& arg)
{
    const unsigned char m = arg[0];
    const MountMode_::E mode = mount.mountMode();
    const bool accepted = m == 0 || (m == 1 && mode == MountMode_::AZ) || (m == 2 && mode == MountMode_::EQ);
    if (!accepted)
        return;
    mount.setTrackingEnabled(m != 0);
    sendAck(s);
}

// --- site, time and identity ------------------------------------------------

void McpServer::CP_GetLocation(INetServer::IStream* s, IMount&, char, const CBytes&)
{
    const CLocation here = location_->location();
    std::string out = dmsBytes(here.latitudeRad);
    out += static_cast<char>(here.latitudeRad < 0 ? 1 : 0);
    out += dmsBytes(here.longitudeRad);
    // The location keeps west positive.
    out += static_cast<char>(here.longitudeRad >= 0 ? 1 : 0);
    out += '#';
    send(s, out);
}

void McpServer::CP_SetLocation(INetServer::IStream*, IMount&, char, const CBytes&) {}

void McpServer::CP_GetTime(INetServer::IStream* s, IMount&, char, const CBytes&)
{
    const std::time_t now = astroClock_->time_t();
    std::tm local{};
    localtime_r(&now, &local);
    // The zone's standard offset from UTC in whole hours, as a magnitude:
    // taken from the zone itself, so it does not change when the local and
    // the UTC date differ.
    const long standardOffsetSec = local.tm_gmtoff - (local.tm_isdst > 0 ? 3600 : 0);
    const long offsetHours = std::labs(standardOffsetSec / 3600);
    const unsigned char bytes[] = {
        static_cast<unsigned char>(local.tm_hour),
        static_cast<unsigned char>(local.tm_min),
        static_cast<unsigned char>(local.tm_sec),
        static_cast<unsigned char>(local.tm_mon + 1),
        static_cast<unsigned char>(local.tm_mday),
        static_cast<unsigned char>((local.tm_year + 156) & 0xFF),
        static_cast<unsigned char>(offsetHours),
        static_cast<unsigned char>(local.tm_isdst > 0 ? 1 : 0),
        '#',
    };
    send(s, std::string(reinterpret_cast<const char*>(bytes), sizeof bytes));
}

void McpServer::CP_SetTime(INetServer::IStream*, IMount&, char, const CBytes&) {}

void McpServer::CP_GetVersion(INetServer::IStream* s, IMount&, char, const CBytes&) { send(s, "\x02\x04\x12#"); }

void McpServer::CP_GetModel(INetServer::IStream* s, IMount& mount, char, const CBytes&)
{
    send(s, std::string{static_cast<char>((mount.mcVersion(AXIS1) >> 16) & 0xFF), '#'});
}

void McpServer::CP_Echo(INetServer::IStream* s, IMount&, char, const CBytes& arg)
{
    send(s, std::string{static_cast<char>(arg[0]), '#'});
}

bool McpServer::isAligned()
{
    const std::shared_ptr<IAlignmentDataContainer> container = alignmentData_;
    const Nullable<int> count =
        callOnThreadOf<int>(container.get(), [container] { return container->alignedStarCount(); });
    if (!count)
        throw std::runtime_error("the pointing model did not answer");
    return count.value() != 0;
}

void McpServer::CP_IsAligned(INetServer::IStream* s, IMount&, char, const CBytes&)
{
    send(s, std::string{static_cast<char>(isAligned() ? 1 : 0), '#'});
}

void McpServer::CP_GetPointingState(INetServer::IStream*, IMount&, char, const CBytes&) {}

// --- motor commands passed through ------------------------------------------

void McpServer::CP_P(INetServer::IStream* s, IMount& mount, char, const CBytes& arg)
{
    if (!axisOf(arg[1]))
        return;
    const unsigned char kind = arg[0];
    const unsigned char command = arg[2];
    if ((kind == 2 && (command == 36 || command == 37)) || (kind == 3 && (command == 6 || command == 7)))
        CP_Slewing(s, mount, arg);
    else if (kind == 1 && command == 254)
        CP_GetDeviceVersion(s, mount, arg);
    else if (kind == 4 && command == 4)
        CP_SetAxisPosition(s, mount, arg);
}

void McpServer::CP_Slewing(INetServer::IStream* s, IMount& mount, const CBytes& arg)
{
    const AXISID axis = axisOf(arg[1]).value();
    double rate = 0.0;
    bool negative = false;
    if (arg[0] == 2) {
        // Fixed rates 1 to 9; rate 0 stops the axis.
        if (arg[3] >= std::size(AxisMotion::kManualRateMultiplier))
            return;
        rate = arg[3] == 0 ? 0.0 : AxisMotion::kManualRateMultiplier[arg[3]] * AxisMotion::kSiderealRateRps;
        negative = arg[2] == 37;
    } else {
        // Quarter arcseconds per second.
        const unsigned quarters = (unsigned(arg[3]) << 8) | arg[4];
        rate = quarters * 0.25 * 2.0 * M_PI / 1296000.0;
        negative = arg[2] == 7;
    }
    if (rate == 0.0)
        mount.stopAxisAsync(axis);
    else
        mount.slewAxisAsync(axis, negative ? -rate : rate);
    sendAck(s);
}

void McpServer::CP_GetDeviceVersion(INetServer::IStream* s, IMount& mount, const CBytes& arg)
{
    if (arg[6] != 2)
        return;
    const int version = mount.mcVersion(axisOf(arg[1]).value());
    send(s, std::string{static_cast<char>(version & 0xFF), static_cast<char>((version >> 8) & 0xFF), '#'});
}

void McpServer::CP_SetAxisPosition(INetServer::IStream* s, IMount& mount, const CBytes& arg)
{
    const unsigned fraction = (unsigned(arg[3]) << 16) | (unsigned(arg[4]) << 8) | arg[5];
    const double angle = fraction * 2.0 * M_PI / 16777216.0;
    if (mount.writeMountAxis(axisOf(arg[1]).value(), angle).ok())
        sendAck(s);
}

}  // namespace Telk
