#include "net/MzaServer.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string_view>
#include <utility>

#include "core/log/MzLog.h"
#include "core/threads/NullCancellable.h"
#include "net/ControllerWait.h"
#include "net/MzaUnits.h"
#include "net/TrailUploadReader.h"

namespace Telk {

namespace {

constexpr char kUploadPrefix[] = "TrackTrailPoints";
// What an upload begins with on a stream: its name and a comma.
constexpr std::string_view kUploadBegins = "TrackTrailPoints,";

using Clock = std::chrono::steady_clock;

// Requests that stop both axes, whatever their arguments.
bool stopsBothAxes(std::string_view name) { return name == "AbortSlew" || name == "StopTrackingTrailPoints"; }

// Takes a request's command name off the front of its arguments.
std::string takeName(MzaServer::Args& args)
{
    if (args.empty())
        return {};
    std::string name = args.front().toString();
    args.erase(args.begin());
    return name;
}

}  // namespace

// What the server keeps of one TCP client between handler calls: the
// upload it is sending, read as its pieces come, and the stops it wrote
// behind the requests not taken yet, counted as they arrived.
class MzaServer::TcpClientState : public INetServer::ClientState {
public:
    struct Upload {
        explicit Upload(std::shared_ptr<TrailUploadBudget> budget) : reader(std::move(budget)) {}
        TrailUploadReader reader;
        Clock::time_point deadline;
        Clock::time_point lastPiece;
    };
    std::unique_ptr<Upload> upload;

    // How far from the front what is still to be taken has been looked
    // through for stops: the end of a whole request.
    std::size_t lookedAhead = 0;
    // Per axis, the last stop of it counted at the gate before its request
    // was taken: where that request begins (from the front of what is
    // still to be taken) and the mount's stops just before it. Every
    // request written before it is overtaken by it, whatever stops came
    // between; so one per axis is all a client holds, however many it
    // writes.
    struct StopAhead {
        std::size_t at;
        std::uint64_t gateId;
        std::uint64_t before;
    };
    std::optional<StopAhead> lastStop[2];
    // The stop at the very end of what had arrived when the server last
    // looked (where it begins and ends), counted then: looked at again as
    // more arrives, but counted only once while it stays the same request.
    std::optional<std::pair<std::size_t, std::size_t>> tail;
    // How much had arrived then: nothing new to look at until more has.
    std::size_t arrivedLooked = 0;

    // How the request from `begin` to `end` counts.
    SeenAhead seen(std::size_t begin, std::size_t end) const
    {
        SeenAhead out = stopsFrom(begin + 1);
        out.lookedAt = begin < lookedAhead || tail == std::make_pair(begin, end);
        return out;
    }
    // How a request written before `from` counts: as asked before the
    // stops counted ahead from there on. From 0: a request read up to the
    // front of what is still to be taken (an upload's block).
    SeenAhead stopsFrom(std::size_t from) const
    {
        SeenAhead out;
        for (std::size_t a = 0; a < 2; ++a) {
            if (lastStop[a] && lastStop[a]->at >= from)
                out.axis[a] = SeenAhead::Before{lastStop[a]->gateId, lastStop[a]->before};
        }
        return out;
    }
    // `n` bytes taken from the front (all that was looked at, when more
    // than that).
    void taken(std::size_t n)
    {
        lookedAhead = lookedAhead > n ? lookedAhead - n : 0;
        arrivedLooked = arrivedLooked > n ? arrivedLooked - n : 0;
        for (std::optional<StopAhead>& stop : lastStop) {
            if (stop && stop->at < n)
                stop.reset();
            else if (stop)
                stop->at -= n;
        }
        if (tail && tail->first < n)
            tail.reset();
        else if (tail)
            tail = std::make_pair(tail->first - n, tail->second - n);
    }
};

RequestArrival MzaServer::SeenAhead::arrival(const std::shared_ptr<IMount>& m) const
{
    if (!any())
        return RequestArrival(m);
    return RequestArrival(askedAt(m ? m->motionGate().now() : MotionGate::Moment{}));
}

MotionGate::Moment MzaServer::SeenAhead::askedAt(const MotionGate::Moment& now) const
{
    MotionGate::Moment asked = now;
    for (std::size_t a = 0; a < 2; ++a) {
        if (!axis[a])
            continue;
        // Counted on another connection's mount: this one starts nothing
        // the request asks.
        if (axis[a]->gateId != now.gateId)
            return {axis[a]->gateId, {}};
        asked.mark.axis[a] = axis[a]->stops;
    }
    return asked;
}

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
      life_(std::make_shared<ServerLife<MzaServer>>(this)),
      uploadBudget_(std::make_shared<TrailUploadBudget>(limits.uploadBudgetBytes)),
      requestForms_(requestForms())
{
    for (std::size_t f = requestForms_.size(); f-- > 0;) {
        auto& range = namesStartingWith_[static_cast<unsigned char>(requestForms_[f].name.front())];
        if (range.second == 0)
            range.second = f + 1;
        range.first = f;
    }
    std::shared_ptr<ServerLife<MzaServer>> life = life_;
    changedHandle_ = netServer_->changed.append([life] {
        if (const auto self = life->use())
            emit self->valueChanged();
    });
    startServer();
}

MzaServer::~MzaServer()
{
    // Waits for the requests being served; those that wait for the
    // controller give up.
    life_->end();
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
    std::shared_ptr<ServerLife<MzaServer>> life = life_;
    if (!tcpStarted_) {
        INetServer::TcpHandler h;
        // The upload is read as it arrives: a request never needs more.
        h.limits.maxRequestBytes = kMaxRequestBytes;
        h.handler = [life](INetServer::IStream* stream) {
            if (const auto self = life->use())
                self->handleTcp(stream);
        };
        tcpId_ = netServer_->addTcpServer(listeningPort(), std::move(h));
        tcpStarted_ = true;
    }
    if (!udpStarted_) {
        udpId_ = netServer_->addUdpServer(listeningPort(), [life](const CBytes& datagram) {
            const auto self = life->use();
            return self ? self->handleUdp(datagram) : INetServer::Answer();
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
    std::unique_ptr<INetServer::ClientState>& state = stream->clientState();
    if (!state)
        state = std::make_unique<TcpClientState>();
    auto& client = static_cast<TcpClientState&>(*state);
    // One read per call: its requests (kMaxRequestsPerRead at most), or a
    // piece of an upload. What follows stays in the stream and is read at
    // the next call, which the host makes after the other clients' turns,
    // so that no client holds the thread for long and none loses what it
    // wrote. Each request is taken as it arrives, also while an earlier
    // one waits for its answer (its own answer then waits its turn).
    if (!client.upload) {
        // Past the answers the client may have waiting, its requests stay
        // in the stream until some of those have gone out; a stop among
        // them counts now.
        const long long room = stream->answersRoom();
        if (room <= 0) {
            if (stream->bytesAvailable() > 0) {
                countStopsAhead(stream, client, true);
                stream->readOnLater();
            }
            return;
        }
        char buf[kMaxRequestBytes];
        const long long n = stream->peek(buf, static_cast<long long>(sizeof buf));
        if (n <= 0)
            return;
        if (std::string_view(buf, static_cast<std::size_t>(n)).substr(0, kUploadBegins.size()) != kUploadBegins) {
            takeRequests(stream, client, buf, static_cast<std::size_t>(n), static_cast<std::size_t>(room));
            return;
        }
        const long long prefix = static_cast<long long>(kUploadBegins.size());
        if (stream->skip(prefix) != prefix) {
            MzLog("MzaServer TCP: unexpected stream skip error");
            return;
        }
        // The stops counted behind the upload keep their place.
        client.taken(kUploadBegins.size());
        client.upload = std::make_unique<TcpClientState::Upload>(uploadBudget_);
        client.upload->lastPiece = Clock::now();
        client.upload->deadline = client.upload->lastPiece + limits_.uploadDeadline;
    }
    if (continueUpload(stream, client) && stream->bytesAvailable() > 0)
        stream->readOnLater();
}

void MzaServer::takeRequests(INetServer::IStream* stream, TcpClientState& client, const char* buf, std::size_t n,
                             std::size_t room)
{
    const bool goesOn = stream->bytesAvailable() > static_cast<long long>(n) || stream->moreThanBuffered();
    StreamRead read = answerStreamRead(buf, n, goesOn, room, &client);
    if (read.used == 0)
        return;  // the host reads on: the request the read ends with goes on
    const long long used = static_cast<long long>(read.used);
    if (stream->skip(used) != used) {
        MzLog("MzaServer TCP: unexpected stream skip error");
        return;
    }
    client.taken(read.used);
    requestsTaken_ += read.answers.size();
    for (INetServer::Answer& answer : read.answers) {
        if (answer.work) {
            if (answer.onHostThread)
                stream->answerInTurn(std::move(answer.work));
            else
                stream->answerLater(std::move(answer.work));
            continue;
        }
        // A refused write: the client leaves its replies unread (or
        // sends more than waits for its answers) and is dropped.
        if (!answer.now.empty() && stream->write(answer.now.data(), static_cast<long long>(answer.now.size())) < 0)
            return;
    }
    // What follows is taken at a later call, soon: a stop among what has
    // been read counts now.
    if (stream->bytesAvailable() > 0) {
        countStopsAhead(stream, client, false);
        stream->readOnLater();
    }
}

void MzaServer::countStopsAhead(INetServer::IStream* stream, TcpClientState& client, bool pastBuffer)
{
    const long long there = pastBuffer ? stream->bytesArrived() : stream->bytesAvailable();
    if (there <= static_cast<long long>(client.arrivedLooked))
        return;
    // No mount, nothing to stop: each stop acts as it is taken.
    const std::shared_ptr<IMount> m = mount();
    if (!m)
        return;
    // Past what the host has read too, where asked: the system holds what
    // the client wrote behind it, up to its receive buffer (a copy of all
    // of it, so only while the client waits for room).
    std::string arrived;
    if (pastBuffer) {
        arrived = stream->peekArrived();
    } else {
        arrived.resize(static_cast<std::size_t>(there));
        arrived.resize(static_cast<std::size_t>(std::max(0LL, stream->peek(arrived.data(), there))));
    }
    const std::size_t n = arrived.size();
    const char* p = arrived.data();
    // What follows the buffer, when only the buffer is looked at.
    const bool more = !pastBuffer && stream->moreThanBuffered();
    MotionGate& gate = m->motionGate();
    const auto count = [&](std::size_t begin, std::size_t end, bool mayGoOn) {
        const Nullable<MotionGate::Axes> axes = stopsAtGate(p + begin, end - begin, mayGoOn);
        if (!axes)
            return false;
        const MotionGate::Mark after = gate.stop(axes.value());
        const bool stops[2] = {axes.value().axis1, axes.value().axis2};
        for (std::size_t a = 0; a < 2; ++a) {
            if (stops[a])
                client.lastStop[a] = TcpClientState::StopAhead{begin, gate.id(), after.axis[a] - 1};
        }
        return true;
    };
    // Read as the server will take it, a read of the longest request at a
    // time. A write may be cut anywhere on its way, so what has arrived may
    // end inside a request: the one at its very end is looked at below,
    // and again as more arrives. An upload's block is passed over by the
    // length its header declares, once the header and the block have
    // arrived (the look ends at an upload whose header is refused: where
    // its block ends is not known).
    std::size_t at = std::min(client.lookedAhead, n);
    bool atAnUpload = false;
    while (at < n) {
        if (std::string_view(p + at, n - at).substr(0, kUploadBegins.size()) == kUploadBegins) {
            const std::size_t block = at + kUploadBegins.size();
            const Nullable<std::uint64_t> length = n - block >= TrailUploadReader::kHeaderSize
                                                       ? TrailUploadReader::blockLength(p + block)
                                                       : Nullable<std::uint64_t>();
            atAnUpload = !length || length.value() > n - block;
            if (atAnUpload)
                break;
            at = block + static_cast<std::size_t>(length.value());
            continue;
        }
        const std::size_t read = std::min(n - at, kMaxRequestBytes);
        const auto requests = streamReadRequests(p + at, read, true);
        if (requests.empty())
            break;
        for (const auto& [begin, end] : requests) {
            if (std::make_pair(at + begin, at + end) != client.tail)
                count(at + begin, at + end, false);
        }
        at += requests.back().second;
    }
    // The request at the very end of what has arrived counts now if it is
    // a stop that no byte following it can turn into another request (a
    // stop counted twice takes nothing more).
    if (!atAnUpload && !more && at < n) {
        const std::pair<std::size_t, std::size_t> tail(at, n);
        if (tail != client.tail && count(at, n, true))
            client.tail = tail;
    }
    client.lookedAhead = std::max(client.lookedAhead, at);
    client.arrivedLooked = n;
}

bool MzaServer::continueUpload(INetServer::IStream* stream, TcpClientState& client)
{
    TcpClientState::Upload& upload = *client.upload;
    const Clock::time_point now = Clock::now();
    char buf[4096];
    long long n;
    while (upload.reader.state() == TrailUploadReader::State::Reading
           && (n = stream->peek(buf, static_cast<long long>(sizeof buf))) > 0) {
        const long long used = static_cast<long long>(upload.reader.feed(buf, static_cast<std::size_t>(n)));
        if (stream->skip(used) != used) {
            MzLog("MzaServer TCP: unexpected stream skip error");
            return false;
        }
        client.taken(static_cast<std::size_t>(used));
        upload.lastPiece = now;
    }
    const char* failure = nullptr;
    switch (upload.reader.state()) {
    case TrailUploadReader::State::Done: {
        // Answered once the mount has the trail (or refused it). Its points
        // hold their share of the budget until then (or until the answer is
        // dropped with the client), so that uploads waiting for a pausing
        // controller count as much as those still arriving. The trail is
        // handed over as the upload arrived with its last byte, so that the
        // mount can tell the stops that came since.
        auto trail = std::make_shared<TrailUploadReader::Trail>(upload.reader.take());
        client.upload.reset();
        // A stop the client wrote behind the upload, counted as it
        // arrived, wins over the trail as over any motion written before it.
        const RequestArrival arrival = client.stopsFrom(0).arrival(mount());
        stream->answerLater(offThread([trail, arrival](MzaServer& self) {
            const RequestArrival::Scope asArrived(arrival);
            MethodRet ret;
            try {
                ret = self.CP_TrackTrailPoints(std::move(trail->param));
                trail->share.reset();
            } catch (const std::exception& e) {
                MzLog("MzaServer: TrackTrailPoints failed: %s", e.what());
                ret = status("Error");
            } catch (...) {
                MzLog("MzaServer: TrackTrailPoints failed with an unknown exception");
                ret = status("Error");
            }
            return methodRetToResponseBytes(ret, kUploadPrefix);
        }));
        // What follows the block is read on, at the next call, as any
        // request that arrives while an answer waits.
        return true;
    }
    case TrailUploadReader::State::Failed:
        failure = upload.reader.failure().c_str();
        break;
    case TrailUploadReader::State::Reading:
        if (now >= upload.deadline)
            failure = "not complete in time";
        else if (now - upload.lastPiece >= limits_.uploadQuiet)
            failure = "the block stopped arriving";
        break;
    }
    if (!failure) {
        // The rest is awaited: the handler is called when it comes, or
        // when the upload has waited too long.
        const auto left = std::min(upload.deadline, upload.lastPiece + limits_.uploadQuiet) - now;
        stream->wakeAfter(std::chrono::ceil<std::chrono::milliseconds>(left));
        return false;
    }
    MzLog("MzaServer: trail-point upload refused: %s", failure);
    client.upload.reset();
    const std::string reply = methodRetToResponseBytes(status("Error"), kUploadPrefix);
    stream->write(reply.data(), static_cast<long long>(reply.size()));
    // Where the client's block ends is no longer known: what follows must
    // not be read as requests.
    stream->close();
    return false;
}

INetServer::Answer MzaServer::handleUdp(const CBytes& datagram)
{
    std::vector<INetServer::Answer> answers =
        answerTextRequests(reinterpret_cast<const char*>(datagram.data()), datagram.size());
    INetServer::Answer first = std::move(answers.front());
    for (std::size_t i = 1; i < answers.size(); ++i)
        first.more.push_back(std::move(answers[i]));
    return first;
}

std::vector<INetServer::Answer> MzaServer::answerTextRequests(const char* p, std::size_t n)
{
    std::vector<INetServer::Answer> answers;
    const BackToBack split = requestsBackToBack(p, n, false);
    // One request, or more than one datagram is taken as: a datagram is the
    // client's own unit, and one never buys more than kMaxRequestsPerRead
    // answers.
    if (split.requests.empty() || split.rest < n) {
        answers.push_back(answerTextCommand(p, n));
        return answers;
    }
    // Each taken as it would be alone, in the order sent: a stop among
    // them acts at once, and a motion before it is overtaken by it.
    for (const auto& [begin, end] : split.requests)
        answers.push_back(answerTextCommand(p + begin, end - begin));
    return answers;
}

MzaServer::StreamRead MzaServer::answerStreamRead(const char* p, std::size_t n, bool goesOn, std::size_t most)
{
    return answerStreamRead(p, n, goesOn, most, nullptr);
}

MzaServer::StreamRead MzaServer::answerStreamRead(const char* p, std::size_t n, bool goesOn, std::size_t most,
                                                  const TcpClientState* client)
{
    StreamRead read;
    if (most == 0)
        return read;
    std::vector<std::pair<std::size_t, std::size_t>> requests = streamReadRequests(p, n, goesOn);
    if (requests.empty())
        return read;
    if (requests.size() > most)
        requests.resize(most);
    read.used = requests.back().second;
    // Each taken as it would be alone, in the order sent: a stop among
    // them acts at once, and a motion before it is overtaken by it.
    for (const auto& [begin, end] : requests)
        read.answers.push_back(answerTextCommand(p + begin, end - begin, client ? client->seen(begin, end) : SeenAhead{}));
    return read;
}

std::vector<std::pair<std::size_t, std::size_t>> MzaServer::streamReadRequests(const char* p, std::size_t n,
                                                                               bool goesOn) const
{
    // An upload that begins in the read ends its requests, as the end of
    // what the client wrote does: the requests before it are taken, and
    // the next read begins with it.
    const std::size_t upload = std::string_view(p, n).find(kUploadBegins);
    if (upload != std::string_view::npos) {
        n = upload;
        goesOn = false;
    }
    if (n == 0)
        return {};
    std::vector<std::pair<std::size_t, std::size_t>> requests = requestsBackToBack(p, n, goesOn).requests;
    if (requests.empty()) {
        // The stream goes on past a request that has not all been read
        // yet: it is read with what follows, once the host has read on. A
        // read as long as the longest request is that request, whatever
        // it holds; so is one that is all the client has written.
        if (goesOn && n < kMaxRequestBytes)
            return {};
        requests.emplace_back(0, n);
    }
    return requests;
}

namespace {

// Whether a byte may stand in a number as the protocol reads numbers
// (blanks, a sign, digits, a point, an exponent): a text holding any other
// byte is no number, and nor is any text that begins with it.
bool mayBeInNumber(char c)
{
    return (c >= '0' && c <= '9') || (c != '\0' && std::strchr(" \t\n\v\f\r+-.eE", c) != nullptr);
}

bool isNumberForm(char letter) { return letter == 'i' || letter == 'l' || letter == 'd'; }

// Calls `at` with every position where a request's arguments of `form`
// (see mzaArgumentsMatch) could end, read from `pos` (just after its name)
// and no further than `limit`: each argument up to the next ',', the last
// one also up to any point before it where further requests follow whole
// (`followed`). Calls `open` when the text up to `limit` may be the
// beginning of such arguments, none of them over yet: a request the
// limit may have cut. Adds the bytes it looks at to `examined`: the last
// argument's text is scanned once, and checked only where requests follow
// it, which within a number can only be where its digits end.
template <typename Followed, typename At, typename Open>
void argumentEnds(const char* p, std::size_t limit, std::size_t pos, const std::string& form, Followed followed,
                  At at, Open open, std::size_t& examined)
{
    for (std::size_t k = 0; k < form.size(); ++k) {
        if (pos >= limit) {
            open();
            return;
        }
        if (p[pos] != ',')
            return;
        const std::size_t begin = pos + 1;
        const char* comma = static_cast<const char*>(std::memchr(p + begin, ',', limit - begin));
        const std::size_t fieldEnd = comma ? static_cast<std::size_t>(comma - p) : limit;
        const bool number = isNumberForm(form[k]);
        if (k + 1 < form.size()) {
            examined += fieldEnd - begin;
            if (!comma) {
                // An argument that runs to the limit: the beginning of one,
                // if a number may begin so.
                examined += fieldEnd - begin;
                if (!number || std::all_of(p + begin, p + fieldEnd, mayBeInNumber))
                    open();
                return;
            }
            if (!mzaTextIsType(p + begin, fieldEnd - begin, form[k]))
                return;
            examined += fieldEnd - begin;
            pos = fieldEnd;
            continue;
        }
        for (std::size_t end = begin + 1; end <= fieldEnd; ++end) {
            ++examined;
            if (number && !mayBeInNumber(p[end - 1]))
                return;
            if (!followed(end))
                continue;
            examined += end - begin;
            if (mzaTextIsType(p + begin, end - begin, form[k]))
                at(end);
        }
        // The last argument may go on past the limit (it holds no comma).
        if (!comma)
            open();
        return;
    }
    at(pos);
}

}  // namespace

MzaServer::BackToBack MzaServer::requestsBackToBack(const char* p, std::size_t n, bool cut) const
{
    BackToBack out = requestsBackToBackOnce(p, n, cut);
    // A read cut just after a number's exponent letter ("…12E") may hold a
    // number that goes on or a name that begins there: read a byte
    // shorter, it is neither, and the requests before are told apart.
    if (cut && out.requests.empty() && out.ambiguous && n > 1) {
        const std::size_t examined = out.bytesExamined;
        out = requestsBackToBackOnce(p, n - 1, true);
        out.bytesExamined += examined;
    }
    return out;
}

MzaServer::BackToBack MzaServer::requestsBackToBackOnce(const char* p, std::size_t n, bool cut) const
{
    BackToBack out;
    // A read that is no request is passed over at once; one too long for
    // kMaxRequestsPerRead requests is one request.
    const auto startingWith = [this](char c) { return namesStartingWith_[static_cast<unsigned char>(c)]; };
    if (n == 0 || n > kMaxRequestsPerRead * kMaxRequestBytes || startingWith(p[0]).second == 0)
        return out;
    // ways[i]: in how many ways p[i..n) cuts into whole requests (0, 1, or
    // 2 for more), the last of them, when the read is cut, a request that
    // runs to its end, whole or not; next[i]: where the first of them ends,
    // when one way; last[i]: whether that one way is the request that runs
    // to the end of a cut read.
    std::vector<unsigned char> ways(n + 1, 0);
    std::vector<std::size_t> next(n + 1, n);
    std::vector<unsigned char> last(n + 1, 0);
    // Nothing is left after the last request. A cut read may have cut its
    // last request anywhere: one that ends exactly at the read's end is not
    // known to be whole, and `at` takes it as the request that runs to the
    // end, whatever ways[n] holds.
    ways[n] = 1;
    const auto followed = [&ways](std::size_t end) { return ways[end] > 0; };
    const auto byteAt = [](std::size_t k) {
        return [k](const RequestForm& a, unsigned char c) { return static_cast<unsigned char>(a.name[k]) < c; };
    };
    const auto byteBefore = [](std::size_t k) {
        return [k](unsigned char c, const RequestForm& a) { return c < static_cast<unsigned char>(a.name[k]); };
    };
    for (std::size_t i = n; i-- > 0;) {
        const auto [first, lastName] = startingWith(p[i]);
        if (lastName == 0)
            continue;
        // A request that begins here is looked for no further than the
        // longest one the server takes.
        const std::size_t limit = std::min(n, i + kMaxRequestBytes);
        int found = 0;
        // A request begins here that runs to the end of a cut read.
        bool runsToEnd = false;
        const auto at = [&](std::size_t end) {
            if (cut && end == n) {
                runsToEnd = true;
            } else if (ways[end] > 0) {
                found += ways[end];
                next[i] = end;
            }
        };
        const auto open = [&] { runsToEnd = runsToEnd || (cut && limit == n); };
        // The names that p[i..) begins with, read a byte at a time: those
        // in [lo, hi) begin with p[i, i + k), and one that is that long
        // stands first among them.
        ++out.bytesExamined;
        auto lo = requestForms_.begin() + static_cast<std::ptrdiff_t>(first);
        auto hi = requestForms_.begin() + static_cast<std::ptrdiff_t>(lastName);
        for (std::size_t k = 1;; ++k) {
            for (; lo != hi && lo->name.size() == k; ++lo) {
                for (const std::string& form : lo->forms)
                    argumentEnds(p, limit, i + k, form, followed, at, open, out.bytesExamined);
            }
            if (lo == hi)
                break;
            if (i + k == limit) {
                // Names that go on past the limit: one the read cut.
                open();
                break;
            }
            const unsigned char c = static_cast<unsigned char>(p[i + k]);
            ++out.bytesExamined;
            lo = std::lower_bound(lo, hi, c, byteAt(k));
            hi = std::upper_bound(lo, hi, c, byteBefore(k));
        }
        ways[i] = static_cast<unsigned char>(std::min(found + (runsToEnd ? 1 : 0), 2));
        last[i] = runsToEnd && found == 0;
    }
    if (ways[0] != 1) {
        out.ambiguous = ways[0] > 1;
        return out;
    }
    std::vector<std::pair<std::size_t, std::size_t>> requests;
    std::size_t i = 0;
    // The last request of a cut read is left for the next read; past
    // kMaxRequestsPerRead, the rest is.
    for (; i < n && !last[i] && requests.size() < kMaxRequestsPerRead; i = next[i])
        requests.emplace_back(i, next[i]);
    // A read that is one request stays one, whatever it holds.
    if (requests.size() >= 2 || (cut && !requests.empty())) {
        out.requests = std::move(requests);
        out.rest = i;
    }
    return out;
}

// --- dispatch ---------------------------------------------------------------

INetServer::Answer MzaServer::answerTextCommand(const char* p, std::size_t n) { return answerTextCommand(p, n, {}); }

INetServer::Answer MzaServer::answerTextCommand(const char* p, std::size_t n, const SeenAhead& seen)
{
    // Nothing that fails as the request arrives (the mount's latest
    // reading, what is noted of the request) ends or stalls the server:
    // the request is answered like any failed command.
    const char* failure = nullptr;
    try {
        return answerArrived(p, n, seen);
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
        failure = "an unknown exception";
    }
    const char* comma = static_cast<const char*>(std::memchr(p, ',', n));
    const std::string name(p, comma ? static_cast<std::size_t>(comma - p) : n);
    MzLog("MzaServer: %s failed as it arrived: %s", name.c_str(), failure);
    return methodRetToResponseBytes(status("Error"), name);
}

INetServer::Answer MzaServer::answerArrived(const char* p, std::size_t n, const SeenAhead& seen)
{
    Args args = parseMzaArguments(p, n);
    const std::string name = takeName(args);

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

    // The mount as the request arrives: what it may move is judged
    // against the stops this mount has seen by now.
    const std::shared_ptr<IMount> m = mount();
    if (spec.needsMount && !m)
        return {};
    if (!spec.handler)
        return methodRetToResponseBytes(status("Unknown"), name);
    // A park takes the axes from every motion asked for before it: its
    // stop counts now, once (the mount counts nothing more at its turn),
    // or counted as the server looked ahead at it. Asked now, it is not
    // overtaken by stops written before it and counted again as taken.
    if (m && !isAction && name == "Park" && !seen.lookedAt)
        m->motionGate().stop(MotionGate::Axes::both());
    // A request written before a stop the server counted as it looked
    // ahead counts as asked before that stop.
    const RequestArrival arrival = seen.arrival(m);
    // A stop acts now, whatever waits.
    if (!isAction && isStop(name, args))
        return reply(spec, std::move(args), name, isAction, arrival);
    // A position read is answered now while the controller answers and
    // the mount has a recent reading: from that very reading, however
    // old it is by the time the answer is made.
    if (!isAction && spec.readsPosition && m) {
        if (const Nullable<U_ASTRO_COORD> reading = readingServingNow(*m)) {
            const ReadingAtArrival asRead(reading.value());
            return reply(spec, std::move(args), name, isAction, arrival);
        }
    }
    if (!spec.needsController) {
        std::shared_ptr<ServerLife<MzaServer>> life = life_;
        return INetServer::Answer::inTurn(
            [life, spec, args = std::move(args), name, isAction, arrival](ICancellable&) -> std::string {
                const auto self = life->use();
                if (!self || (spec.needsMount && !self->mountPresent()))
                    return {};
                return self->reply(spec, args, name, isAction, arrival);
            });
    }
    return INetServer::Answer::later(
        offThread([spec, args = std::move(args), name, isAction, arrival](MzaServer& self) -> std::string {
            if (spec.needsMount && !self.mountPresent())
                return {};
            return self.reply(spec, args, name, isAction, arrival);
        }));
}

bool MzaServer::isStop(const std::string& name, const Args& args)
{
    if (stopsBothAxes(name))
        return true;
    // An axis's rate 0 stops it.
    return name == "MoveAxis" && mzaArgumentsMatch(args, "id") && args[1].toDouble() == 0.0;
}

Nullable<MotionGate::Axes> MzaServer::stopsAtGate(const char* p, std::size_t n, bool mayGoOn)
{
    // Most requests are told apart by their name alone.
    const char* comma = static_cast<const char*>(std::memchr(p, ',', n));
    const std::string_view name(p, comma ? static_cast<std::size_t>(comma - p) : n);
    if (name == "Park" || stopsBothAxes(name))
        return MotionGate::Axes::both();
    // A rate that runs to the end of what has arrived may go on: the
    // beginning of any rate written in decimal reads as 0.
    if (name != "MoveAxis" || mayGoOn)
        return {};
    Args args = parseMzaArguments(p, n);
    const std::string moveAxis = takeName(args);
    if (!isStop(moveAxis, args) || !MzaUnits::isAxis(args[0].toInteger()))
        return {};
    return MotionGate::Axes::only(static_cast<AXISID>(args[0].toInteger()));
}

std::string MzaServer::processTextCommand(const char* p, std::size_t n)
{
    INetServer::Answer answer = answerTextCommand(p, n);
    if (!answer.work)
        return answer.now;
    NullCancellable wanted;
    return answer.work(wanted);
}

INetServer::AnswerWork MzaServer::offThread(std::function<std::string(MzaServer&)> answer)
{
    std::shared_ptr<ServerLife<MzaServer>> life = life_;
    return [life, answer = std::move(answer)](ICancellable& cancel) -> std::string {
        const auto self = life->use();
        if (!self)
            return {};
        // The mount reads of the command wait for a pausing controller.
        const ControllerWait wait(cancel, &life->closing());
        return answer(*self);
    };
}

std::string MzaServer::reply(const CmdSpec& spec, Args args, const std::string& name, bool isAction,
                             const RequestArrival& arrival)
{
    const RequestArrival::Scope asArrived(arrival);
    std::string actionName;
    if (isAction) {
        actionName = args.front().toString();
        args.erase(args.begin());
    }
    // No request may end or stall the server: a handler's failure (a
    // value that cannot be carried, a read of an absent value) is
    // answered like any failed command.
    MethodRet ret;
    try {
        ret = spec.handler(args);
    } catch (const std::exception& e) {
        MzLog("MzaServer: %s failed: %s", (isAction ? actionName : name).c_str(), e.what());
        ret = status("Error");
    } catch (...) {
        MzLog("MzaServer: %s failed with an unknown exception", (isAction ? actionName : name).c_str());
        ret = status("Error");
    }
    if (isAction)
        ret.values.insert(ret.values.begin(), MzaArgument(actionName));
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
