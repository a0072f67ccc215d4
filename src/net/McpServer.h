#pragma once

#include <cstdint>
#include <memory>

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
// no reply at all: the client's time-out tells it.
class McpServer : public MountBoundAppServer {
    Q_OBJECT
public:
    static constexpr const char* kPortKey = "server.mcp.port";
    static constexpr std::uint16_t kDefaultPort = 11882;

    using Operation = void (McpServer::*)(INetServer::IStream*, IMount&, char, const CBytes&);
    struct CmdSpec {
        char letter;
        std::uint32_t argumentBytes;
        Operation operation;
    };

    McpServer(std::shared_ptr<ILocation> location, std::shared_ptr<IAstroCalc> astroCalc,
              std::shared_ptr<IAstroClock> astroClock, std::shared_ptr<IMountConnection> mountConnection,
              std::shared_ptr<IAlignmentDataContainer> alignmentData, std::shared_ptr<INetServer> netServer,
              std::shared_ptr<IKVStore> store);
    ~McpServer() override;

    // The row of the letter table (letters are case-sensitive), or null.
    static const CmdSpec* getCmdSpec(char letter);

    // Reads and answers every complete request the client has sent. A
    // letter whose argument bytes have not all arrived stays in that
    // client's buffer until they have, so clients never mix their bytes.
    void handleTcp(INetServer::IStream* stream, IMount& mount);

protected:
    void onData(INetServer::IStream* stream, IMount& mount) override { handleTcp(stream, mount); }

private:
    void CP_P(INetServer::IStream* s, IMount& mount, char letter, const CBytes& arg);
    void CP_GetRD(INetServer::IStream* s, IMount& mount, char letter, const CBytes& arg);
    void CP_GetAZ(INetServer::IStream* s, IMount& mount, char letter, const CBytes& arg);
    void CP_GotoRD(INetServer::IStream* s, IMount& mount, char letter, const CBytes& arg);
    void CP_GotoAZ(INetServer::IStream* s, IMount& mount, char letter, const CBytes& arg);
    void CP_Sync(INetServer::IStream* s, IMount& mount, char letter, const CBytes& arg);
    void CP_GetTracking(INetServer::IStream* s, IMount& mount, char letter, const CBytes& arg);
    void CP_SetTracking(INetServer::IStream* s, IMount& mount, char letter, const CBytes& arg);
    void CP_GetLocation(INetServer::IStream* s, IMount& mount, char letter, const CBytes& arg);
    void CP_SetLocation(INetServer::IStream* s, IMount& mount, char letter, const CBytes& arg);
    void CP_GetTime(INetServer::IStream* s, IMount& mount, char letter, const CBytes& arg);
    void CP_SetTime(INetServer::IStream* s, IMount& mount, char letter, const CBytes& arg);
    void CP_GetVersion(INetServer::IStream* s, IMount& mount, char letter, const CBytes& arg);
    void CP_GetModel(INetServer::IStream* s, IMount& mount, char letter, const CBytes& arg);
    void CP_Echo(INetServer::IStream* s, IMount& mount, char letter, const CBytes& arg);
    void CP_IsAligned(INetServer::IStream* s, IMount& mount, char letter, const CBytes& arg);
    void CP_IsGotoRunning(INetServer::IStream* s, IMount& mount, char letter, const CBytes& arg);
    void CP_CancelGoto(INetServer::IStream* s, IMount& mount, char letter, const CBytes& arg);
    void CP_GetPointingState(INetServer::IStream* s, IMount& mount, char letter, const CBytes& arg);

    // Pass-through forms of P.
    void CP_Slewing(INetServer::IStream* s, IMount& mount, const CBytes& arg);
    void CP_GetDeviceVersion(INetServer::IStream* s, IMount& mount, const CBytes& arg);
    void CP_SetAxisPosition(INetServer::IStream* s, IMount& mount, const CBytes& arg);

    // Starts a Go-To to a right ascension and declination of date and
    // returns at once; false when the mount refused it (outside the
    // altitude limits, near the Sun).
    bool pm_Goto(IMount& mount, const U_ASTRO_COORD& rdJNow);
    // Whether the user's pointing model has any star, read on its thread.
    bool isAligned();

    std::shared_ptr<ILocation> location_;
    std::shared_ptr<IAstroCalc> astroCalc_;
    std::shared_ptr<IAstroClock> astroClock_;
    std::shared_ptr<IAlignmentDataContainer> alignmentData_;
    // The last Go-To a client started; only the server thread touches it.
    // The protocol has one client at a time.
    std::shared_ptr<GoToHandle> lastGoTo_;
};

}  // namespace Telk
