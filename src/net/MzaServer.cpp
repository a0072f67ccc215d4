#include "net/MzaServer.h"

#include <cstring>
#include <mutex>
#include <utility>

#include "core/log/MzLog.h"

namespace Telk {

namespace {

constexpr std::size_t kMaxRequest = 1024;
constexpr char kUploadPrefix[] = "TrackTrailPoints";
constexpr std::size_t kUploadPrefixLen = sizeof kUploadPrefix - 1;

}  // namespace

MzaServer::MzaServer(std::shared_ptr<ILocation> location, std::shared_ptr<IAstroCalc> astroCalc,
                     std::shared_ptr<IAstroClock> astroClock, std::shared_ptr<IMountConnection> mountConnection,
                     std::shared_ptr<IAlignmentDataContainer> alignmentData, std::shared_ptr<IPMSharing> pmSharing,
                     std::shared_ptr<INetServer> netServer, std::shared_ptr<IKVStore> store, Limits limits)
    : location_(std::move(location)),
      astroCalc_(std::move(astroCalc)),
      astroClock_(std::move(astroClock)),
      mountConnection_(std::move(mountConnection)),
      alignmentData_(std::move(alignmentData)),
      pmSharing_(std::move(pmSharing)),
      netServer_(std::move(netServer)),
      store_(std::move(store)),
      limits_(limits),
      port_(store_, kPortKey, kDefaultPort),
      life_(std::make_shared<Life>())
{
    life_->self = this;
    std::shared_ptr<Life> life = life_;
    changedHandle_ = netServer_->changed.append([life] {
        std::lock_guard<std::mutex> lock(life->mutex);
        if (life->self)
            emit life->self->valueChanged();
    });
    startServer();
}

MzaServer::~MzaServer()
{
    life_->closing = true;
    {
        // Waits for a request being served on the server thread.
        std::lock_guard<std::mutex> lock(life_->mutex);
        life_->self = nullptr;
    }
    stopServer();
    netServer_->changed.remove(changedHandle_);
}

// --- IAppServer -------------------------------------------------------------

AppServerState_::E MzaServer::state()
{
    const bool working = tcpStarted_ && udpStarted_ && netServer_->tcpWorking(tcpId_)
                         && netServer_->udpWorking(udpId_);
    return working ? AppServerState_::Working : AppServerState_::NotWorking;
}

quint16 MzaServer::listeningPort() { return port_.get(); }

void MzaServer::setListeningPort(quint16 port)
{
    if (!port_.set(port))
        return;
    stopServer();
    startServer();
    emit valueChanged();
}

void MzaServer::startServer()
{
    std::shared_ptr<Life> life = life_;
    if (!tcpStarted_) {
        INetServer::TcpHandler h;
        // The upload is read as it arrives: a request never needs more.
        h.limits.maxRequestBytes = kMaxRequest;
        h.handler = [life](INetServer::IStream* stream) {
            std::lock_guard<std::mutex> lock(life->mutex);
            if (life->self)
                life->self->handleTcp(stream);
        };
        tcpId_ = netServer_->addTcpServer(listeningPort(), std::move(h));
        tcpStarted_ = true;
    }
    if (!udpStarted_) {
        udpId_ = netServer_->addUdpServer(listeningPort(), [life](const CBytes& datagram) {
            std::lock_guard<std::mutex> lock(life->mutex);
            return life->self ? life->self->handleUdp(datagram) : std::string();
        });
        udpStarted_ = true;
    }
}

void MzaServer::stopServer()
{
    if (tcpStarted_) {
        netServer_->removeTcpServer(tcpId_);
        tcpStarted_ = false;
    }
    if (udpStarted_) {
        netServer_->removeUdpServer(udpId_);
        udpStarted_ = false;
    }
}

// --- framing ----------------------------------------------------------------

void MzaServer::handleTcp(INetServer::IStream* stream)
{
    // Every request that has arrived, kMaxRequest bytes at most each: what
    // is left in the stream would only be read once more arrives.
    for (;;) {
        char buf[kMaxRequest];
        const long long n = stream->peek(buf, static_cast<long long>(sizeof buf));
        if (n <= 0)
            return;

        std::string reply;
        if (static_cast<std::size_t>(n) > kUploadPrefixLen
            && std::memcmp(buf, kUploadPrefix, kUploadPrefixLen) == 0 && buf[kUploadPrefixLen] == ',') {
            const long long prefix = static_cast<long long>(kUploadPrefixLen + 1);
            if (stream->skip(prefix) != prefix) {
                MzLog("MzaServer TCP: unexpected stream skip error");
                return;
            }
            MethodRet ret;
            try {
                ret = CP_TrackTrailPoints(stream);
            } catch (const std::exception& e) {
                MzLog("MzaServer: TrackTrailPoints failed: %s", e.what());
                ret = status("Error");
            }
            reply = methodRetToResponseBytes(ret, kUploadPrefix);
        } else {
            if (stream->skip(n) != n) {
                MzLog("MzaServer TCP: unexpected stream skip error");
                return;
            }
            reply = processTextCommand(buf, static_cast<std::size_t>(n));
        }
        const bool dropAfterReply = std::exchange(dropAfterReply_, false);
        // A refused write: the client leaves its replies unread and is
        // dropped.
        if (!reply.empty() && stream->write(reply.data(), static_cast<long long>(reply.size())) < 0)
            return;
        if (dropAfterReply) {
            stream->close();
            return;
        }
    }
}

std::string MzaServer::handleUdp(const CBytes& datagram)
{
    return processTextCommand(reinterpret_cast<const char*>(datagram.data()), datagram.size());
}

// --- dispatch ---------------------------------------------------------------

std::string MzaServer::processTextCommand(const char* p, std::size_t n)
{
    Args args = parseMzaArguments(p, n);
    std::string name;
    if (!args.empty()) {
        name = args.front().toString();
        args.erase(args.begin());
    }

    const bool isAction = name == "Action";
    CmdSpec spec;
    if (isAction) {
        if (!args.empty()) {
            const auto& actions = actionSpecs();
            auto it = actions.find(args.front().toString());
            if (it != actions.end())
                spec = it->second;
        }
    } else {
        spec = getCmdSpec(name);
    }

    if (spec.needsMount && !mountPresent())
        return {};

    MethodRet ret = status("Unknown");
    if (spec.handler) {
        std::string actionName;
        if (isAction) {
            actionName = args.front().toString();
            args.erase(args.begin());
        }
        // No request may end or stall the server: a handler's failure (a
        // value that cannot be carried, a read of an absent value) is
        // answered like any failed command.
        try {
            ret = spec.handler(args);
        } catch (const std::exception& e) {
            MzLog("MzaServer: %s failed: %s", (isAction ? actionName : name).c_str(), e.what());
            ret = status("Error");
        }
        if (isAction)
            ret.values.insert(ret.values.begin(), MzaArgument(actionName));
    }
    return methodRetToResponseBytes(ret, name);
}

std::string MzaServer::methodRetToResponseBytes(const MethodRet& ret, const std::string& name)
{
    if (ret.noResponse)
        return {};
    std::string out = ret.status;
    out += ',';
    out += name;
    for (const MzaArgument& v : ret.values) {
        out += ',';
        out += v.toString();
    }
    return out;
}

MzaServer::MethodRet MzaServer::ok(std::vector<MzaArgument> values) { return {false, "Ok", std::move(values)}; }

MzaServer::MethodRet MzaServer::status(const char* word) { return {false, word, {}}; }

MzaServer::MethodRet MzaServer::silence() { return {true, {}, {}}; }

}  // namespace Telk
