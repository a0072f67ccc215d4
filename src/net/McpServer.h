#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "core/time/IAstroClock.h"
#include "core/values/CBytes.h"
#include "net/MountBoundAppServer.h"

namespace Telk {

class GoToHandle;
class IAlignmentDataContainer;
class IAstroCalc;
class ILocation;
struct MountTarget;
struct U_ASTRO_COORD;

// The compact binary protocol on TCP: a request is one command letter and
// a fixed number of argument bytes, every reply ends in '#'. Position
// reads, Go-To and sync on coordinates, tracking, site, time, version and
// model, and a few motor commands passed straight to the axes. Runs while a
// mount is connected. Requests that fail, or that the mount refuses, get
// no reply at all: the client's time-out tells it. A request that needs the
// motor controller is answered off the server thread; the client's next
// requests are taken as they arrive and answered after it, in the order
// sent, except that a stop acts at once (its reply still waits its turn).
class McpServer : public MountBoundAppServer {
    Q_OBJECT
public:
    static constexpr const char* kPortKey = "server.mcp.port";
    static constexpr std::uint16_t kDefaultPort = 11882;

    // The reply to one request, empty for none.
    using Operation = std::string (McpServer::*)(IMount&, char, const CBytes&);
    struct CmdSpec {
        char letter;
        std::uint32_t argumentBytes;
        Operation operation;
        // Talks to the motor controller or tells its live state: answered
        // off the server thread, once the controller answers.
        bool needsController;
    };

    McpServer(std::shared_ptr<ILocation> location, std::shared_ptr<IAstroCalc> astroCalc,
              std::shared_ptr<IAstroClock> astroClock, std::shared_ptr<IMountConnection> mountConnection,
              std::shared_ptr<IAlignmentDataContainer> alignmentData, std::shared_ptr<INetServer> netServer,
              std::shared_ptr<IKVStore> store);
    ~McpServer() override;

    // The row of the letter table (letters are case-sensitive), or null.
    static const CmdSpec* getCmdSpec(char letter);

    // Whether this request needs the controller (most letters by their
    // row; a stop or a version read passed through P does not).
    static bool needsController(const CmdSpec& spec, const CBytes& argument);
    // Whether this request stops the mount: it acts as it arrives.
    static bool isStop(const CmdSpec& spec, const CBytes& argument);

    // Reads every complete request the client has sent and answers each in
    // turn. A letter whose argument bytes have not all arrived stays in
    // that client's buffer until they have, so clients never mix their
    // bytes.
    void handleTcp(INetServer::IStream* stream, const std::shared_ptr<IMount>& mount);

protected:
    void onData(INetServer::IStream* stream, const std::shared_ptr<IMount>& mount) override
    {
        handleTcp(stream, mount);
    }

private:
    std::string CP_P(IMount& mount, char letter, const CBytes& arg);
    std::string CP_GetRD(IMount& mount, char letter, const CBytes& arg);
    std::string CP_GetAZ(IMount& mount, char letter, const CBytes& arg);
    std::string CP_GotoRD(IMount& mount, char letter, const CBytes& arg);
    std::string CP_GotoAZ(IMount& mount, char letter, const CBytes& arg);
    std::string CP_Sync(IMount& mount, char letter, const CBytes& arg);
    std::string CP_GetTracking(IMount& mount, char letter, const CBytes& arg);
    std::string CP_SetTracking(IMount& mount, char letter, const CBytes& arg);
    std::string CP_GetLocation(IMount& mount, char letter, const CBytes& arg);
    std::string CP_SetLocation(IMount& mount, char letter, const CBytes& arg);
    std::string CP_GetTime(IMount& mount, char letter, const CBytes& arg);
    std::string CP_SetTime(IMount& mount, char letter, const CBytes& arg);
    std::string CP_GetVersion(IMount& mount, char letter, const CBytes& arg);
    std::string CP_GetModel(IMount& mount, char letter, const CBytes& arg);
    std::string CP_Echo(IMount& mount, char letter, const CBytes& arg);
    std::string CP_IsAligned(IMount& mount, char letter, const CBytes& arg);
    std::string CP_IsGotoRunning(IMount& mount, char letter, const CBytes& arg);
    std::string CP_CancelGoto(IMount& mount, char letter, const CBytes& arg);
    std::string CP_GetPointingState(IMount& mount, char letter, const CBytes& arg);

    // Pass-through forms of P.
    std::string CP_Slewing(IMount& mount, const CBytes& arg);
    std::string CP_GetDeviceVersion(IMount& mount, const CBytes& arg);
    std::string CP_SetAxisPosition(IMount& mount, const CBytes& arg);

    // Starts a Go-To to a right ascension and declination of date and
    // returns at once; false when the mount refused it (outside the
    // altitude limits, near the Sun).
    bool pm_Goto(IMount& mount, const U_ASTRO_COORD& rdJNow);

    std::shared_ptr<ILocation> location_;
    std::shared_ptr<IAstroCalc> astroCalc_;
    std::shared_ptr<IAstroClock> astroClock_;
    std::shared_ptr<IAlignmentDataContainer> alignmentData_;
    // The last Go-To a client started. The protocol has one client at a
    // time; the Go-Tos and "L" are answered off the server thread.
    std::mutex goToMutex_;
    std::shared_ptr<GoToHandle> lastGoTo_;
};

}  // namespace Telk
