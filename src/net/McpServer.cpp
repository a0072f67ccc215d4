/*
 * Serves the one-letter binary protocol for a connected mount. Each request is a letter, looked up
 * in a fixed table that gives its argument length and handler, and handleTcp reads complete
 * requests from a client's buffer and chooses how each is answered. A stop is carried out and
 * answered at once, and a position read is answered at once from a reading that serves now.
 * Everything else goes either to work that waits for the motor controller or to work run in the
 * client's turn. Handlers return their reply bytes ending in '#', or an empty string so that
 * nothing is sent.
 */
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
#include "net/ControllerWait.h"
#include "net/McpAngles.h"
#include "net/RequestArrival.h"
#include "pointing/store/IAlignmentDataContainer.h"

namespace Telk {

namespace {

// The whole reply of every command that only acknowledges.
const char kAck[] = "#";

// Maps the device byte of a P request to an axis: 16 gives AXIS1, 17 gives AXIS2, and any other
// value gives null, which makes CP_P answer nothing.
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
    // The sign is dropped here; callers send it as a separate flag byte. Each part passes through
    // int and unsigned char, so only its low 8 bits are sent.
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
    // Scans every byte value through getCmdSpec, so it follows the table. With the 17-byte precise
    // forms of r, b and s, it yields 18.
    long long longest = 1;
    for (int c = 0; c < 256; ++c) {
        if (const McpServer::CmdSpec* spec = McpServer::getCmdSpec(static_cast<char>(c)))
            longest = std::max(longest, 1 + static_cast<long long>(spec->argumentBytes));
    }
    return longest;
}

}  // namespace

// The longest request is computed before the members are set; it only reads the static table.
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

// endService runs before the members are destroyed, so no handler or off-thread answer reaches a
// half-destroyed server.
McpServer::~McpServer() { endService(); }

const McpServer::CmdSpec* McpServer::getCmdSpec(char letter)
{
    // Each row holds a letter, its argument byte count, its handler and whether it needs the
    // controller. Case pairs share a handler, which reads the letter to choose the normal or the
    // precise angle form.
    static const CmdSpec table[] = {
        {'P', 7, &McpServer::CP_P, true},
        {'E', 0, &McpServer::CP_GetRD, true},
        {'e', 0, &McpServer::CP_GetRD, true},
        {'Z', 0, &McpServer::CP_GetAZ, true},
        {'z', 0, &McpServer::CP_GetAZ, true},
        {'R', 9, &McpServer::CP_GotoRD, true},
        {'r', 17, &McpServer::CP_GotoRD, true},
        {'B', 9, &McpServer::CP_GotoAZ, true},
        {'b', 17, &McpServer::CP_GotoAZ, true},
        {'S', 9, &McpServer::CP_Sync, true},
        {'s', 17, &McpServer::CP_Sync, true},
        {'t', 0, &McpServer::CP_GetTracking, false},
        {'T', 1, &McpServer::CP_SetTracking, true},
        {'w', 0, &McpServer::CP_GetLocation, false},
        {'W', 8, &McpServer::CP_SetLocation, false},
        {'h', 0, &McpServer::CP_GetTime, false},
        {'H', 8, &McpServer::CP_SetTime, false},
        {'V', 0, &McpServer::CP_GetVersion, false},
        {'m', 0, &McpServer::CP_GetModel, false},
        {'K', 1, &McpServer::CP_Echo, false},
        {'J', 0, &McpServer::CP_IsAligned, false},
        // Whether a Go-To runs is not known while the controller pauses.
        {'L', 0, &McpServer::CP_IsGotoRunning, true},
        // A stop is never held back.
        {'M', 0, &McpServer::CP_CancelGoto, false},
        {'p', 0, &McpServer::CP_GetPointingState, false},
    };
    // Linear search. The first row with the letter wins, and a letter absent from the table gives
    // null.
    for (const CmdSpec& spec : table) {
        if (spec.letter == letter)
            return &spec;
    }
    return nullptr;
}

bool McpServer::needsController(const CmdSpec& spec, const CBytes& argument)
{
    // Only P is judged by its argument; every other letter takes its table row. For P, kind 1 is
    // the device-version read handled by CP_GetDeviceVersion.
    if (spec.letter != 'P')
        return spec.needsController;
    // Stopping an axis, and the version the mount read at connect, do not
    // wait for a pausing controller.
    return !(isStop(spec, argument) || argument[0] == 1);
}

bool McpServer::isStop(const CmdSpec& spec, const CBytes& argument)
{
    if (spec.letter == 'M')
        return true;
    if (spec.letter != 'P')
        return false;
    // Byte 0 is the kind, and byte 3 (plus byte 4 for kind 3) is the rate. A zero rate is what
    // CP_Slewing turns into stopAxisAsync.
    const unsigned char kind = argument[0];
    const bool fixedRateStop = kind == 2 && argument[3] == 0;
    const bool variableRateStop = kind == 3 && argument[3] == 0 && argument[4] == 0;
    return fixedRateStop || variableRateStop;
}

void McpServer::handleTcp(INetServer::IStream* stream, const std::shared_ptr<IMount>& mount)
{
    for (;;) {
        char letter = 0;
        // Peeking leaves the letter buffered, so a request whose arguments have not all arrived is
        // found again when more bytes come. An empty buffer ends this call.
        if (stream->peek(&letter, 1) != 1)
            return;
        const CmdSpec* spec = getCmdSpec(letter);
        // A byte that starts no known request is dropped one at a time, until the next known
        // letter.
        if (!spec) {
            stream->skip(1);
            continue;
        }
        // Nothing is consumed until the letter and all its arguments are buffered. For example, an
        // R with 5 of its 9 argument bytes stays whole in the buffer.
        if (stream->bytesAvailable() < 1 + static_cast<long long>(spec->argumentBytes))
            return;
        stream->skip(1);
        // The buffer has exactly the row's length. The handlers index into it at fixed offsets,
        // which this length keeps in range.
        CBytes argument(std::vector<unsigned char>(spec->argumentBytes));
        const long long n = static_cast<long long>(spec->argumentBytes);
        // Counted as buffered above, so this cannot fall short.
        if (n > 0 && stream->waitRead(reinterpret_cast<char*>(argument.data()), n) != n)
            throw std::runtime_error("read error");
        const Operation operation = spec->operation;
        // What the request may move is judged against the stops the mount
        // has seen as it arrives.
        const RequestArrival arrival(mount);
        // Captures are by value rather than by reference, because the lambda may run later, off
        // the server thread, after this iteration has ended.
        const auto answer = [this, operation, letter, argument, arrival](IMount& m) {
            const RequestArrival::Scope asArrived(arrival);
            return (this->*operation)(m, letter, argument);
        };
        const bool positionRead = letter == 'E' || letter == 'e' || letter == 'Z' || letter == 'z';
        // A stop acts now, whatever waits; a position is answered now from
        // a recent reading while the controller answers (that very reading,
        // taken once). What fails meanwhile is answered with nothing.
        bool answered = isStop(*spec, argument);
        std::string reply;
        if (answered) {
            // The stop runs here on the server thread, ahead of anything queued. answerNow logs a
            // throw and yields an empty reply.
            reply = answerNow(*mount, answer);
        } else if (positionRead) {
            // Answered now, unless no reading serves.
            answered = true;
            // answer is taken by reference because answerNow runs this lambda before it returns.
            // The reading stays scoped by ReadingAtArrival for the handler's whole run.
            reply = answerNow(*mount, [&answered, &answer](IMount& m) -> std::string {
                const Nullable<U_ASTRO_COORD> reading = readingServingNow(m);
                if (!reading) {
                    answered = false;
                    return {};
                }
                const ReadingAtArrival asRead(reading.value());
                return answer(m);
            });
        }
        // An empty reply writes nothing, which is how a refusal goes unanswered. A negative write
        // result ends this call.
        if (answered) {
            if (!reply.empty() && stream->write(reply.data(), static_cast<long long>(reply.size())) < 0)
                return;
            continue;
        }
        // Position reads reach this point only when no reading served. Their rows need the
        // controller, so they wait for it.
        if (needsController(*spec, argument))
            stream->answerLater(answerWhenControllerAnswers(mount, answer));
        else
            stream->answerInTurn(answerInTurn(mount, answer));
    }
}

// --- positions --------------------------------------------------------------

std::string McpServer::CP_GetRD(IMount& mount, char letter, const CBytes&)
{
    // No reply when the live reading fails. The HDObsv reading is converted to RDJNow and then to
    // RDJ2000 before encoding; 'e' asks for the precise form.
    const CmdResp<U_ASTRO_COORD> hd = liveHDObsv(mount);
    if (!hd.isOk())
        return {};
    const AstroCoord rdJNow = astroCalc_->calcCoord({hd.value(), HDObsv}, RDJNow);
    const AstroCoord rdJ2000 = astroCalc_->calcCoord(rdJNow, RDJ2000);
    return encodedAngles_Make(rdJ2000.coord, letter == 'e');
}

std::string McpServer::CP_GetAZ(IMount& mount, char letter, const CBytes&)
{
    const CmdResp<U_ASTRO_COORD> hd = liveHDObsv(mount);
    if (!hd.isOk())
        return {};
    const AstroCoord azAlt = astroCalc_->calcCoord({hd.value(), HDObsv}, AzAltObsv);
    return encodedAngles_Make(azAlt.coord, letter == 'z');
}

// --- Go-To and sync ---------------------------------------------------------

bool McpServer::pm_Goto(IMount& mount, const U_ASTRO_COORD& rdJNow)
{
    // Every Go-To from this protocol gets the same fixed name, with coordinates of date.
    MountTarget target;
    target.name = "PC Target";
    target.coord = {rdJNow, RDJNow};
    // The mount's checks refuse it (nothing then changes), or it replaces
    // whatever moved the axes. Either way at once: the Go-To's start and
    // end are its own, and nothing here waits for them. The mount refuses
    // it too when a stop came since the request arrived.
    std::shared_ptr<GoToHandle> goTo = mount.startGoTo(target);
    if (!goTo)
        return false;
    // Only an accepted Go-To replaces lastGoTo_. A refused one leaves the earlier handle in place,
    // so L keeps reporting that one until it ends.
    std::lock_guard<std::mutex> lock(goToMutex_);
    lastGoTo_ = std::move(goTo);
    return true;
}

std::string McpServer::CP_GotoRD(IMount& mount, char letter, const CBytes& arg)
{
    // A malformed or out-of-range argument gets no reply, and nothing moves.
    const Nullable<U_ASTRO_COORD> rdJ2000 = encodedAngles_Parse(arg, letter == 'r');
    if (!rdJ2000)
        return {};
    const AstroCoords coords = astroCalc_->calcCoordsFromRDJ2000(rdJ2000.value(), RDJNow, 0.0, 0.0);
    // Acknowledged once the mount has taken the Go-To.
    return pm_Goto(mount, coords.get(RDJNow).value().coord) ? kAck : std::string();
}

std::string McpServer::CP_GotoAZ(IMount& mount, char letter, const CBytes& arg)
{
    const Nullable<U_ASTRO_COORD> azAlt = encodedAngles_Parse(arg, letter == 'b');
    if (!azAlt)
        return {};
    // The alt-azimuth target is converted to RDJNow once, here, and pm_Goto receives only that
    // result.
    const AstroCoord rdJNow = astroCalc_->calcCoord({azAlt.value(), AzAlt}, RDJNow);
    return pm_Goto(mount, rdJNow.coord) ? kAck : std::string();
}

std::string McpServer::CP_Sync(IMount& mount, char letter, const CBytes& arg)
{
    const Nullable<U_ASTRO_COORD> rdJ2000 = encodedAngles_Parse(arg, letter == 's');
    if (!rdJ2000)
        return {};
    // Unlike the Go-Tos, sync passes the parsed J2000 coordinates straight to the mount, with an
    // empty name.
    if (mount.syncTo({rdJ2000.value(), RDJ2000}, std::string()).ok())
        return kAck;
    return {};
}

std::string McpServer::CP_CancelGoto(IMount& mount, char, const CBytes&)
{
    // Acknowledged unconditionally; nothing here checks the abort's outcome.
    mount.abortSlewAsync();
    return kAck;
}

std::string McpServer::CP_IsGotoRunning(IMount& mount, char, const CBytes&)
{
    // The client's own Go-To runs from the acknowledgement until it ends,
    // also while it still waits for the axes; one started elsewhere counts
    // while the mount runs it.
    std::shared_ptr<GoToHandle> own;
    {
        // The handle is copied under the lock and queried after the lock is released, so ended()
        // and slewingTo() never run while goToMutex_ is held.
        std::lock_guard<std::mutex> lock(goToMutex_);
        own = lastGoTo_;
    }
    const bool ownRunning = own && !own->ended();
    return ownRunning || mount.slewingTo() ? "1#" : "0#";
}

// --- tracking ---------------------------------------------------------------

std::string McpServer::CP_GetTracking(IMount& mount, char, const CBytes&)
{
    char mode = 0;
    // The reply byte is 1 for AZ, 2 for any other mount mode and 0 when tracking is off.
    if (mount.trackingEnabled())
        mode = mount.mountMode() == MountMode_::AZ ? 1 : 2;
    return std::string{mode, '#'};
}

std::string McpServer::CP_SetTracking(IMount& mount, char, const CBytes& arg)
{
    const unsigned char m = arg[0];
    const MountMode_::E mode = mount.mountMode();
    // 0 (off) is always accepted; 1 is accepted only on an AZ mount and 2 only on an EQ mount. Any
    // other byte, or a mode that does not match, gets no reply and leaves tracking unchanged.
    const bool accepted = m == 0 || (m == 1 && mode == MountMode_::AZ) || (m == 2 && mode == MountMode_::EQ);
    if (!accepted)
        return {};
    mount.setTrackingEnabled(m != 0);
    return kAck;
}

// --- site, time and identity ------------------------------------------------

std::string McpServer::CP_GetLocation(IMount&, char, const CBytes&)
{
    const CLocation here = location_->location();
    // The reply has nine bytes: latitude degrees, minutes, seconds and a flag of 1 when it is
    // negative, then the same for longitude with a flag of 1 when it is zero or positive, then
    // '#'. For example, a latitude of -33.5 degrees gives 33, 30, 0, 1.
    std::string out = dmsBytes(here.latitudeRad);
    out += static_cast<char>(here.latitudeRad < 0 ? 1 : 0);
    out += dmsBytes(here.longitudeRad);
    // The location keeps west positive.
    out += static_cast<char>(here.longitudeRad >= 0 ? 1 : 0);
    out += '#';
    return out;
}

std::string McpServer::CP_SetLocation(IMount&, char, const CBytes&) { return {}; }

std::string McpServer::CP_GetTime(IMount&, char, const CBytes&)
{
    // Uses the astro clock, not the system clock, broken down in the host's local zone. tm_gmtoff
    // and tm_isdst come from that conversion.
    const std::time_t now = astroClock_->time_t();
    std::tm local{};
    localtime_r(&now, &local);
    // The zone's standard offset from UTC in whole hours, as a magnitude:
    // taken from the zone itself, so it does not change when the local and
    // the UTC date differ.
    const long standardOffsetSec = local.tm_gmtoff - (local.tm_isdst > 0 ? 3600 : 0);
    // Division truncates toward zero before the magnitude is taken. UTC+1 during daylight time has
    // tm_gmtoff 7200, less 3600, which gives 1. UTC-5 gives 5, and a +5:30 zone gives 5.
    const long offsetHours = std::labs(standardOffsetSec / 3600);
    // The bytes are hour, minute, second, month 1 to 12, day, then the year less 2000 in one byte,
    // then the offset hours, the daylight flag and '#'. The year works because tm_year counts from
    // 1900 and 156 equals -100 modulo 256.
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
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

std::string McpServer::CP_SetTime(IMount&, char, const CBytes&) { return {}; }

std::string McpServer::CP_GetVersion(IMount&, char, const CBytes&) { return "\x02\x04\x12#"; }

std::string McpServer::CP_GetModel(IMount& mount, char, const CBytes&)
{
    // Bits 16 to 23 of the first axis's controller version, sent as one byte.
    return std::string{static_cast<char>((mount.mcVersion(AXIS1) >> 16) & 0xFF), '#'};
}

// Returns the argument byte unchanged, followed by '#'.
std::string McpServer::CP_Echo(IMount&, char, const CBytes& arg) { return std::string{static_cast<char>(arg[0]), '#'}; }

std::string McpServer::CP_IsAligned(IMount&, char, const CBytes&)
{
    // The model is read from its snapshot, on any thread.
    return std::string{static_cast<char>(alignmentData_->alignedStarCount() != 0 ? 1 : 0), '#'};
}

std::string McpServer::CP_GetPointingState(IMount&, char, const CBytes&) { return {}; }

// --- motor commands passed through ------------------------------------------

std::string McpServer::CP_P(IMount& mount, char, const CBytes& arg)
{
    // Byte 0 is the kind, byte 1 the device and byte 2 the command, followed by data bytes. An
    // unknown device, or a kind and command pair not matched below, gets no reply.
    if (!axisOf(arg[1]))
        return {};
    const unsigned char kind = arg[0];
    const unsigned char command = arg[2];
    // Kind 2 with command 36 or 37 carries a fixed rate; kind 3 with command 6 or 7 carries a
    // variable one.
    if ((kind == 2 && (command == 36 || command == 37)) || (kind == 3 && (command == 6 || command == 7)))
        return CP_Slewing(mount, arg);
    if (kind == 1 && command == 254)
        return CP_GetDeviceVersion(mount, arg);
    if (kind == 4 && command == 4)
        return CP_SetAxisPosition(mount, arg);
    return {};
}

std::string McpServer::CP_Slewing(IMount& mount, const CBytes& arg)
{
    // value() holds here because CP_P has already checked the device.
    const AXISID axis = axisOf(arg[1]).value();
    double rate = 0.0;
    bool negative = false;
    if (arg[0] == 2) {
        // Fixed rates 1 to 9; rate 0 stops the axis.
        if (arg[3] >= std::size(AxisMotion::kManualRateMultiplier))
            return {};
        // Index 0 is a stop. An index past the multiplier table gets no reply; otherwise the rate
        // is the multiplier times kSiderealRateRps. Commands 37 and 7 set the negative direction.
        rate = arg[3] == 0 ? 0.0 : AxisMotion::kManualRateMultiplier[arg[3]] * AxisMotion::kSiderealRateRps;
        negative = arg[2] == 37;
    } else {
        // Quarter arcseconds per second.
        const unsigned quarters = (unsigned(arg[3]) << 8) | arg[4];
        // Two big-endian bytes of quarter arcseconds, converted to radians over the 1296000
        // arcseconds of a turn. For example, 0x00 0x3C is 60 quarters, or 15 arcseconds per
        // second.
        rate = quarters * 0.25 * 2.0 * M_PI / 1296000.0;
        negative = arg[2] == 7;
    }
    // A zero rate from either form stops the axis, matching what isStop treated as a stop.
    if (rate == 0.0) {
        mount.stopAxisAsync(axis);
        return kAck;
    }
    return mount.slewAxisAsync(axis, negative ? -rate : rate) ? kAck : std::string();
}

std::string McpServer::CP_GetDeviceVersion(IMount& mount, const CBytes& arg)
{
    // Only a request whose byte 6 is 2 is answered.
    if (arg[6] != 2)
        return {};
    const int version = mount.mcVersion(axisOf(arg[1]).value());
    // Two bytes of the axis's controller version, low byte first.
    return std::string{static_cast<char>(version & 0xFF), static_cast<char>((version >> 8) & 0xFF), '#'};
}

std::string McpServer::CP_SetAxisPosition(IMount& mount, const CBytes& arg)
{
    // Three big-endian bytes form a 24-bit fraction of a turn. For example, 0x40 0x00 0x00 is
    // 4194304, a quarter of 16777216, so the angle is pi/2 radians.
    const unsigned fraction = (unsigned(arg[3]) << 16) | (unsigned(arg[4]) << 8) | arg[5];
    const double angle = fraction * 2.0 * M_PI / 16777216.0;
    if (mount.writeMountAxis(axisOf(arg[1]).value(), angle).ok())
        return kAck;
    return {};
}

}  // namespace Telk
