#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "astro/coords/CoordType.h"
#include "core/math/U_ASTRO_COORD.h"
#include "core/settings/IKVStore.h"
#include "core/time/IAstroClock.h"
#include "core/values/Nullable.h"
#include "link/protocol/AXISID.h"
#include "link/protocol/CmdRet.h"
#include "net/IAppServer.h"
#include "net/INetServer.h"
#include "net/MzaArgument.h"
#include "net/RequestArrival.h"
#include "net/ServerLife.h"
#include "net/StoredPort.h"
#include "net/TrailUploadBudget.h"

namespace Telk {

class IAlignmentDataContainer;
class IAstroCalc;
class ILocation;
class IMount;
class IMountConnection;
class IPMSharing;
struct MountTarget;
struct TrailPointsParam;

struct MzaServerLimits {
    // A trail-point upload must be complete within this time, and the
    // client may pause for at most `uploadQuiet` between its pieces; else
    // the upload fails. (It is read as it arrives: meanwhile the server
    // serves everybody else.)
    std::chrono::milliseconds uploadDeadline{30000};
    std::chrono::milliseconds uploadQuiet{1000};
    // The bytes of points all uploads in progress may hold together: three
    // uploads of the most points one may declare. A further upload is
    // refused from its header.
    std::size_t uploadBudgetBytes = 3 * 16 * 1024 * 1024;
};

// The comma-separated text protocol other programs drive the mount with,
// over TCP and UDP on one port. A request is a command name and its
// arguments; the reply is a status word, the command name and the values.
// It runs from construction to destruction, with or without a mount;
// commands that need the mount go unanswered while there is none (or its
// controller was found silent).
//
// Everything but the constructor, the destructor and the IAppServer
// properties runs on the network server's thread, except the commands that
// need the motor controller: they are answered off it, once the controller
// answers (a pause is waited out), and the client's next requests after
// them.
class MzaServer : public IAppServer {
    Q_OBJECT
public:
    static constexpr const char* kPortKey = "server.mza.port";
    static constexpr std::uint16_t kDefaultPort = 11881;

    struct MethodRet {
        bool noResponse = false;  // send nothing at all
        std::string status;
        std::vector<MzaArgument> values;
    };
    using Args = std::vector<MzaArgument>;
    struct CmdSpec {
        std::function<MethodRet(const Args&)> handler;  // empty: no such command
        bool needsMount = false;
        // Talks to the motor controller or tells its live state: run off
        // the server thread.
        bool needsController = false;
        // Needs nothing of the controller but the latest position reading:
        // answered at once while the controller answers and the mount has
        // one recent enough.
        bool readsPosition = false;
    };

    using Limits = MzaServerLimits;

    MzaServer(std::shared_ptr<ILocation> location, std::shared_ptr<IAstroCalc> astroCalc,
              std::shared_ptr<IAstroClock> astroClock, std::shared_ptr<IMountConnection> mountConnection,
              std::shared_ptr<IAlignmentDataContainer> alignmentData, std::shared_ptr<IPMSharing> pmSharing,
              std::shared_ptr<INetServer> netServer, std::shared_ptr<IKVStore> store, Limits limits = {});
    ~MzaServer() override;

    // Working only while both the TCP and the UDP server listen.
    AppServerState_::E state() override;
    quint16 listeningPort() override;
    // A new port is stored and both servers move to it.
    void setListeningPort(quint16 port) override;

    void startServer();
    void stopServer();

    // The longest request the server takes: a read of a stream is at most
    // this, and so is each of the requests a read or datagram holds back
    // to back.
    static constexpr std::size_t kMaxRequestBytes = 1024;
    // The most requests taken from one read of a stream or one datagram:
    // however small a request is, one read holds the server's thread for
    // no more of them, and one packet buys no more answers. A stream's
    // further requests are taken at its next read; a datagram that holds
    // more is one request.
    static constexpr std::size_t kMaxRequestsPerRead = 32;

    void handleTcp(INetServer::IStream* stream);
    // How many requests the server has taken from its clients' connections
    // so far, each as it arrived: what a client wrote has been read once
    // this has counted it. Any thread.
    std::uint64_t requestsTaken() const { return requestsTaken_.load(); }
    INetServer::Answer handleUdp(const CBytes& datagram);
    // The answers to what one datagram holds: one request, or several whole
    // requests sent back to back without a separator (each a name the
    // server knows with arguments of a form it takes, kMaxRequestBytes at
    // most, and only when the datagram cuts into them in exactly one way,
    // into kMaxRequestsPerRead at most), each answered as it would be
    // alone, in order.
    std::vector<INetServer::Answer> answerTextRequests(const char* p, std::size_t n);

    // What one read of a stream is taken as: the answers to the requests
    // at its front, in order, and how many of its bytes they were; what
    // follows stays in the stream for the next read (none taken: the read
    // is the beginning of a request that goes on in what the host has not
    // read yet).
    struct StreamRead {
        std::vector<INetServer::Answer> answers;
        std::size_t used = 0;
    };
    // `goesOn`: the stream holds more than the read. The read is taken as
    // its requests back to back, `most` of them at most (and
    // kMaxRequestsPerRead); when the stream goes on, as the whole requests
    // before the last, which the read may have cut: that one is read with
    // what follows. Otherwise it is one request: a read that is all the
    // client has written, or as long as a request may be. An upload that
    // begins in the read ("TrackTrailPoints,") ends its requests as the
    // end of what the client wrote does; the next read begins with it.
    StreamRead answerStreamRead(const char* p, std::size_t n, bool goesOn, std::size_t most);

    // Where each request begins and ends when a read holds several whole
    // ones back to back (empty otherwise), kMaxRequestsPerRead at most,
    // and where what the read holds after them begins; and how many bytes
    // the scan looked at to tell: each byte a bounded number of times,
    // whatever the read holds. A `cut` read may end inside a request: its
    // last request, whole or not, is not among them (one request before it
    // is enough), and the rest begins with it.
    struct BackToBack {
        std::vector<std::pair<std::size_t, std::size_t>> requests;
        std::size_t rest = 0;
        std::size_t bytesExamined = 0;
        // The read cuts into requests in more than one way.
        bool ambiguous = false;
    };
    BackToBack requestsBackToBack(const char* p, std::size_t n, bool cut = false) const;
    // The answer to one request: the reply now (empty when nothing is to be
    // sent), or the work that makes it off the server thread. What fails as
    // it arrives is answered "Error".
    INetServer::Answer answerTextCommand(const char* p, std::size_t n);
    // The reply to one request, made on the calling thread.
    std::string processTextCommand(const char* p, std::size_t n);
    static std::string methodRetToResponseBytes(const MethodRet& ret, const std::string& name);
    CmdSpec getCmdSpec(const std::string& name);
    const std::unordered_map<std::string, CmdSpec>& actionSpecs();

    // Hands an uploaded trail to the mount (off the server thread: the
    // mount checks every point).
    MethodRet CP_TrackTrailPoints(TrailPointsParam&& param);
    // What the uploads in progress, or waiting for the mount to take their
    // trail, hold together.
    const TrailUploadBudget& uploadBudget() const { return *uploadBudget_; }

private:
    // A request name the server knows, an action with its name ("Action,
    // ClearSyncTo"), and the forms of the arguments it takes: a letter per
    // argument as mzaArgumentsMatch reads them ("" for none).
    struct RequestForm {
        std::string name;
        std::vector<std::string> forms;
    };
    // Every one, sorted by name.
    std::vector<RequestForm> requestForms();
    class TcpClientState;
    // How a request the server looked at before it took it counts at the
    // mount's gate: per axis, asked just before the last stop of that axis
    // the client wrote after it and the server counted as it looked ahead,
    // if there is one; otherwise as asked when taken.
    struct SeenAhead {
        struct Before {
            std::uint64_t gateId;
            std::uint64_t stops;
        };
        std::optional<Before> axis[2];
        // The server looked at the request ahead (a stop there counted).
        bool lookedAt = false;
        bool any() const { return axis[0] || axis[1]; }
        // The moment the request counts as asked at, taken `now`.
        MotionGate::Moment askedAt(const MotionGate::Moment& now) const;
        // The request's arrival at `m` (may be null), taken now.
        RequestArrival arrival(const std::shared_ptr<IMount>& m) const;
    };
    INetServer::Answer answerTextCommand(const char* p, std::size_t n, const SeenAhead& seen);
    // answerTextCommand, but what fails is thrown.
    INetServer::Answer answerArrived(const char* p, std::size_t n, const SeenAhead& seen);
    // The requests one read of a stream is taken as, where each begins and
    // ends (before the client's room for answers is looked at): see
    // answerStreamRead. None: the read is the beginning of a request that
    // goes on, or of an upload.
    std::vector<std::pair<std::size_t, std::size_t>> streamReadRequests(const char* p, std::size_t n,
                                                                        bool goesOn) const;
    // answerStreamRead for a client, whose requests count at the gate as
    // seen when they were looked at before (countStopsAhead).
    StreamRead answerStreamRead(const char* p, std::size_t n, bool goesOn, std::size_t most,
                                const TcpClientState* client);
    // Takes the requests of one read of the stream (`buf`, peeked), `room`
    // of them at most, and answers them; the rest is left for the next
    // call.
    void takeRequests(INetServer::IStream* stream, TcpClientState& client, const char* buf, std::size_t n,
                      std::size_t room);
    // Looks through what the client has written past the requests taken,
    // without taking it (passing over an upload's block), and counts each
    // whole stop there at the mount's gate as it arrives: it wins over
    // every motion written before it, also one not taken yet (its answers
    // are at their bound, or it wrote more than one read takes). Each stop
    // is answered in its turn as any request. As far as it has arrived
    // with `pastBuffer` (the client waits for room: nothing is taken until
    // answers go out), else what the host has read (the rest is taken at
    // the client's next turn).
    void countStopsAhead(INetServer::IStream* stream, TcpClientState& client, bool pastBuffer);
    // One scan of requestsBackToBack.
    BackToBack requestsBackToBackOnce(const char* p, std::size_t n, bool cut) const;

    using Member = MethodRet (MzaServer::*)(const Args&);
    struct MemberSpec {
        Member member;
        bool needsMount;
        bool needsController;
        bool readsPosition = false;
    };
    static const std::unordered_map<std::string, MemberSpec>& commandTable();

    // The reply to a request whose command is known, acting on the mount
    // as it was when the request arrived (a motion a stop overtook since
    // is refused).
    std::string reply(const CmdSpec& spec, Args args, const std::string& name, bool isAction,
                      const RequestArrival& arrival);
    // Whether the request stops the mount: it acts as it arrives, never
    // waiting for the controller or behind the client's earlier requests.
    static bool isStop(const std::string& name, const Args& args);
    // The axes the request `p` stops at the mount's gate, if it is a stop
    // there (a park is one too): none for any other request. `mayGoOn`: the
    // request ends what has arrived, and may be only the beginning of what
    // the client wrote; a stop then only if no byte that follows can make
    // it another request.
    static Nullable<MotionGate::Axes> stopsAtGate(const char* p, std::size_t n, bool mayGoOn);
    // Reads what has arrived of the client's upload; false when the
    // handler is to return (the rest awaited, the upload refused), true
    // once it is complete (its answer made later) and what follows it is
    // to be read.
    bool continueUpload(INetServer::IStream* stream, TcpClientState& client);
    // Work that runs `answer` off the server thread for as long as the
    // server lives, waiting for a pausing controller where it asks the mount.
    INetServer::AnswerWork offThread(std::function<std::string(MzaServer&)> answer);

    // The mount object now, or null: none is connected, or its controller
    // was found silent. Off the server thread, a controller that pauses is
    // waited for first. Held while a command uses it.
    std::shared_ptr<IMount> mount();
    bool mountPresent();
    // Runs a command on the mount; silence while there is none.
    MethodRet onMount(const std::function<MethodRet(IMount&)>& command);
    // The same, refused with InvalidOperation while the mount is parked.
    MethodRet onUnparkedMount(const std::function<MethodRet(IMount&)>& command);
    // Ok, Error, or silence for a mount command that timed out.
    static MethodRet fromCmdRet(const CmdRet& ret);
    MethodRet guideRateSet(AXISID axis, const Args& args);
    MethodRet guideRateGet(AXISID axis);
    // Reads the observed position and converts it to `kind` for `reply`.
    MethodRet positionRead(CoordType kind, const std::function<MethodRet(U_ASTRO_COORD)>& reply);
    // Every Go-To a client asks for: the mount's own checks (the Sun
    // guard, the altitude range), then the Go-To in place of the running
    // motion.
    MethodRet guardedSlew(IMount& m, const MountTarget& target);
    MethodRet slewToRaDec(U_ASTRO_COORD raDec, bool j2000);
    MethodRet syncToHDObsv(U_ASTRO_COORD hd);

    static MethodRet ok(std::vector<MzaArgument> values = {});
    static MethodRet status(const char* word);
    static MethodRet silence();

    // Commands.
    MethodRet CP_ServerVersion(const Args&);
    MethodRet CP_ServerTestCommunication(const Args&);
    MethodRet CP_ServerDeviceNameGet(const Args&);
    MethodRet CP_SupportedActionsGet(const Args&);
    MethodRet CP_AlignmentDataGet(const Args&);
    MethodRet CP_CanMoveAxis(const Args&);
    MethodRet CP_AxisRates(const Args&);
    MethodRet CP_SiteElevationGet(const Args&);
    MethodRet CP_SiteLatitudeGet(const Args&);
    MethodRet CP_SiteLongitudeGet(const Args&);
    MethodRet CP_SiderealTimeGet(const Args&);
    MethodRet CP_UTCDateGet(const Args&);
    MethodRet CP_TargetRightAscensionSet(const Args&);
    MethodRet CP_TargetDeclinationSet(const Args&);
    MethodRet CP_TargetRightAscensionGet(const Args&);
    MethodRet CP_TargetDeclinationGet(const Args&);
    MethodRet CP_TrackingRatesGet(const Args&);
    MethodRet CP_AtParkGet(const Args&);
    MethodRet CP_IsPulseGuidingGet(const Args&);
    MethodRet CP_TrackingGet(const Args&);
    MethodRet CP_SlewingGet(const Args&);
    MethodRet CP_AlignmentModeGet(const Args&);
    MethodRet CP_TrackingRateGet(const Args&);
    MethodRet CP_SideOfPierGet(const Args&);
    MethodRet CP_TrackingSet(const Args&);
    MethodRet CP_TrackingRateSet(const Args&);
    MethodRet CP_SideOfPierSet(const Args&);
    MethodRet CP_GuideRateRightAscensionSet(const Args&);
    MethodRet CP_GuideRateDeclinationSet(const Args&);
    MethodRet CP_GuideRateRightAscensionGet(const Args&);
    MethodRet CP_GuideRateDeclinationGet(const Args&);
    MethodRet CP_AzimuthGet(const Args&);
    MethodRet CP_AltitudeGet(const Args&);
    MethodRet CP_AzimuthAltitudeGet(const Args&);
    MethodRet CP_RightAscensionGet(const Args&);
    MethodRet CP_DeclinationGet(const Args&);
    MethodRet CP_RightAscensionDeclinationGet(const Args&);
    MethodRet CP_SlewToTargetAsync(const Args&);
    MethodRet CP_SyncToTarget(const Args&);
    MethodRet CP_AbortSlew(const Args&);
    MethodRet CP_MoveAxis(const Args&);
    MethodRet CP_SlewToAltAzAsync(const Args&);
    MethodRet CP_SlewToCoordinatesAsync(const Args&);
    MethodRet CP_SyncToAltAz(const Args&);
    MethodRet CP_SyncToCoordinates(const Args&);
    MethodRet CP_Park(const Args&);
    MethodRet CP_Unpark(const Args&);
    MethodRet CP_SetPark(const Args&);
    MethodRet CP_PulseGuide(const Args&);
    MethodRet CP_TrackTrailPointsStatusGet(const Args&);
    MethodRet CP_StopTrackingTrailPoints(const Args&);
    MethodRet CP_TrailPointsTestRunCountDownSet(const Args&);
    MethodRet CP_AddTrailPointsOffset(const Args&);
    MethodRet CP_TelkMountClockGet(const Args&);
    MethodRet CP_SyncTelkMountClock(const Args&);
    MethodRet Action_ClearSyncTo(const Args&);

    std::shared_ptr<ILocation> location_;
    std::shared_ptr<IAstroCalc> astroCalc_;
    std::shared_ptr<IAstroClock> astroClock_;
    std::shared_ptr<IMountConnection> mountConnection_;
    std::shared_ptr<IAlignmentDataContainer> alignmentData_;
    std::shared_ptr<IPMSharing> pmSharing_;
    std::shared_ptr<INetServer> netServer_;
    std::shared_ptr<IKVStore> store_;
    const Limits limits_;

    StoredPort port_;
    INetServer::TcpId tcpId_ = 0;
    bool tcpStarted_ = false;
    INetServer::UdpId udpId_ = 0;
    bool udpStarted_ = false;
    CallbackList<void()>::Handle changedHandle_ = 0;
    std::atomic<std::uint64_t> requestsTaken_{0};

    // Lets the destructor wait for the calls still using the server (on
    // the server thread and off it) and keeps later ones out.
    std::shared_ptr<ServerLife<MzaServer>> life_;
    const std::shared_ptr<TrailUploadBudget> uploadBudget_;

    std::unordered_map<std::string, CmdSpec> actions_;
    // Sorted by name: the names that begin alike stand together.
    const std::vector<RequestForm> requestForms_;
    // Where the names that begin with each byte stand among them: [first,
    // last), empty for a byte no name begins with.
    std::array<std::pair<std::size_t, std::size_t>, 256> namesStartingWith_{};

    // The target right ascension and declination (radians), shared by every
    // client and set or read by commands on the server thread and off it:
    // the pair is written and read as one, so that no command finds one
    // client's right ascension with another's declination.
    class TargetPair {
    public:
        void setRa(double radians)
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ra_ = radians;
        }
        void setDec(double radians)
        {
            std::lock_guard<std::mutex> lock(mutex_);
            dec_ = radians;
        }
        void set(U_ASTRO_COORD raDec)
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ra_ = raDec.coord1;
            dec_ = raDec.coord2;
        }
        Nullable<double> ra() const
        {
            std::lock_guard<std::mutex> lock(mutex_);
            return ra_;
        }
        Nullable<double> dec() const
        {
            std::lock_guard<std::mutex> lock(mutex_);
            return dec_;
        }
        // Empty unless both are set.
        Nullable<U_ASTRO_COORD> both() const
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (!ra_ || !dec_)
                return {};
            return U_ASTRO_COORD{ra_.value(), dec_.value()};
        }

    private:
        mutable std::mutex mutex_;
        Nullable<double> ra_;
        Nullable<double> dec_;
    };
    TargetPair target_;
};

}  // namespace Telk
