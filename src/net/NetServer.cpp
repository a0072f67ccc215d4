#include "net/NetServer.h"

#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUdpSocket>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>
#include <deque>
#include <exception>
#include <future>
#include <vector>

#include "core/log/MzLog.h"
#include "core/threads/ControlledCancellable.h"
#include "core/threads/HandoverAnnotation.h"
#include "core/threads/NullCancellable.h"
#include "core/threads/QThreadPoster.h"
#include "net/ArrivalWatch.h"
#include "net/RequestWorkers.h"

namespace Telk {

namespace {
using Clock = std::chrono::steady_clock;

// Like events come in bursts (a flood of connections, of datagrams): the
// first is logged, then one line a second later with how many followed.
struct Burst {
    int unlogged = 0;
    bool pending = false;
};

// Logs `line` at once, unless the burst it belongs to was logged in the last
// second; the count of those since then is logged (with the entry's port)
// a second after the first. `context` bounds the timer.
template <class Entry>
void noteBurst(const std::shared_ptr<Entry>& entry, QObject* context, Burst Entry::*burst, const std::string& line,
               const char* laterFormat)
{
    Burst& b = (*entry).*burst;
    if (b.pending) {
        ++b.unlogged;
        return;
    }
    MzLog("%s", line.c_str());
    b.pending = true;
    std::weak_ptr<Entry> weak = entry;
    QTimer::singleShot(1000, context, [weak, burst, laterFormat] {
        auto e = weak.lock();
        if (!e)
            return;
        Burst& later = (*e).*burst;
        if (later.unlogged > 0)
            MzLog(laterFormat, unsigned(e->port), later.unlogged);
        later.unlogged = 0;
        later.pending = false;
    });
}

// Makes an answer that waits for nothing, on the calling thread. Whatever
// it throws, the client is answered (with nothing) and served again.
std::string makeAnswerHere(const INetServer::AnswerWork& work)
{
    NullCancellable wanted;
    try {
        return work(wanted);
    } catch (const std::exception& e) {
        MzLog("NetServer: an answer failed: %s", e.what());
    } catch (...) {
        MzLog("NetServer: an answer failed with an unknown exception");
    }
    return {};
}

// Takes the answers at the head of `line` that are ready or made here,
// handing their bytes to `send`, up to one made off the worker thread
// (returned, out of the line) or a close (left at the head).
template <typename Send>
INetServer::AnswerWork sendReady(NetServer::WaitingLine& line, Send send)
{
    using Kind = NetServer::Waiting::Kind;
    while (!line.empty()) {
        NetServer::Waiting& w = line.front();
        switch (w.kind) {
        case Kind::Close:
            return nullptr;
        case Kind::OffThread: {
            INetServer::AnswerWork work = std::move(w.work);
            line.popFront();
            return work;
        }
        case Kind::OnThread:
            w.bytes = makeAnswerHere(w.work);
            w.work = nullptr;
            break;
        case Kind::Bytes:
            break;
        }
        const std::string bytes = std::move(w.bytes);
        line.popFront();
        if (!bytes.empty() && !send(bytes))
            return nullptr;
    }
    return nullptr;
}

// Takes the next id and registers the entry under it, unless the host is
// closed (then false).
template <typename Id, typename Entry>
bool registerUnlessClosed(std::mutex& mutex, const bool& closed, std::map<Id, std::shared_ptr<Entry>>& registry,
                          Id& next, const std::shared_ptr<Entry>& entry, Id& id)
{
    std::lock_guard<std::mutex> lock(mutex);
    id = next++;
    if (closed)
        return false;
    registry[id] = entry;
    return true;
}

}  // namespace

// One accepted client. Held by shared pointer so that a handler that sees
// its client disconnect (or be dropped) keeps a valid stream to the end.
struct NetServer::Client {
    Client(QTcpSocket* socket, int readWaitMs, long long maxQueuedBytes)
        : stream(socket, readWaitMs, maxQueuedBytes), lastHeard(Clock::now())
    {
    }
    ~Client()
    {
        if (stream.answering)
            stream.answering->cancel();
    }
    Stream stream;
    bool gone = false;
    // When the client last sent something or got an answer made for it.
    Clock::time_point lastHeard;
    // When the handler asked to be called again, and the earliest timer
    // set for it.
    std::optional<Clock::time_point> wakeAt;
    std::optional<Clock::time_point> wakeTimerAt;
    // The handler left requests for later while the client had no room for
    // their answers: it is called again once some of them have gone out.
    bool waitsForRoom = false;
    // Meanwhile, with its read buffer full, the entry's arrival watch calls
    // the handler as more of its bytes reach the system (a stop among them
    // counts as it arrives).
    bool watched = false;
};

// Fields other than the client lists are fixed once the entry is made; the
// client lists are touched only on the worker thread.
struct NetServer::TcpEntry {
    ~TcpEntry()
    {
        if (ticking)
            ticking->cancel();
    }
    std::shared_ptr<QTcpServer> server;
    TcpHandler handler;
    std::uint16_t port = 0;
    std::shared_ptr<QTimer> timer;
    std::vector<std::shared_ptr<Client>> clients;
    std::vector<IStream*> streams;
    // Made when a client first waits for room with a full read buffer.
    std::unique_ptr<ArrivalWatch> arrivals;
    // The tick message being made.
    Token ticking;
    Burst refused;
    Burst evicted;

    bool ticks() const { return handler.timerHandler || handler.tickMessage; }
    void rebuildStreams()
    {
        streams.clear();
        for (const auto& c : clients)
            streams.push_back(&c->stream);
    }
    std::shared_ptr<Client> find(const QTcpSocket* socket) const
    {
        for (const auto& c : clients) {
            if (c->stream.socket() == socket)
                return c;
        }
        return nullptr;
    }
};

struct NetServer::UdpEntry {
    // A sender whose answer is being made, and the answers to its later
    // datagrams that wait behind it.
    struct Sender {
        QHostAddress address;
        Token answering;
        WaitingLine waiting;
    };
    ~UdpEntry()
    {
        for (auto& [key, sender] : senders) {
            if (sender.answering)
                sender.answering->cancel();
        }
    }
    std::shared_ptr<QUdpSocket> socket;
    std::uint16_t port = 0;
    UdpHandler handler;
    std::map<SenderKey, Sender> senders;
    Burst dropped;
};

namespace {

// Qt objects made on the caller's thread and moved to the worker must die
// there: the entries holding them are only ever released on the worker.
template <typename T>
std::shared_ptr<T> makeUnparented()
{
    return std::shared_ptr<T>(new T());
}

}  // namespace

NetServer::NetServer(Timing timing)
    : timing_(timing), workers_(std::make_unique<RequestWorkers>(kRequestWorkers))
{
    init();
}

NetServer::~NetServer()
{
    QThread* worker = thread_.get();
    // The entries go first, on the worker thread: that cancels every answer
    // being made, so the request workers are free soon after.
    close();
    // What the workers still hand back is posted before the quit below, so
    // it runs (and finds nothing) before the thread ends.
    workers_->stop();
    // The thread's end is marked on the thread object, which goes with it:
    // what its last jobs did comes before everything after the wait.
    QThreadPoster::post(worker, [worker] {
        MZ_HANDOVER_RELEASE(worker);
        worker->quit();
    });
    worker->wait();
    MZ_HANDOVER_ACQUIRE(worker);
    thread_.reset();
}

void NetServer::close()
{
    std::promise<void> cleared;
    QThreadPoster::post(thread_.get(), [this, &cleared] {
        std::map<TcpId, std::shared_ptr<TcpEntry>> tcp;
        std::map<UdpId, std::shared_ptr<UdpEntry>> udp;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            closed_ = true;
            tcp.swap(tcp_);
            udp.swap(udp_);
        }
        const bool removed = !tcp.empty() || !udp.empty();
        // Released here, outside the lock: the sockets close with them.
        tcp.clear();
        udp.clear();
        if (removed)
            changed.callGuarded("NetServer: a listener of the servers' changes");
        cleared.set_value();
    });
    cleared.get_future().wait();
}

void NetServer::refuseAfterClose(std::uint16_t port, std::shared_ptr<void> entry)
{
    // Its objects are the worker thread's: they go there. Its id no longer
    // counts as working: told like a server that failed to listen.
    QThreadPoster::post(thread_.get(), [this, port, entry = std::move(entry)]() mutable {
        entry.reset();
        MzLog("NetServer: closed; port %u not opened", unsigned(port));
        changed.callGuarded("NetServer: a listener of the servers' changes");
    });
}

int NetServer::requestWorkerThreads() const { return workers_->threads(); }

void NetServer::init()
{
    if (thread_) {
        thread_->quit();
        thread_->wait();
    }
    thread_ = std::make_unique<QThread>();
    thread_->setObjectName(QStringLiteral("NetServer"));
    thread_->start(QThread::InheritPriority);
}

// --- answers waiting --------------------------------------------------------

bool NetServer::WaitingLine::push(Waiting w)
{
    const long long held = w.held();
    if (static_cast<int>(items_.size()) >= kMaxWaitingAnswers || bytes_ + held > kMaxWaitingBytes)
        return false;
    bytes_ += held;
    items_.emplace_back(std::move(w), held);
    return true;
}

void NetServer::WaitingLine::popFront()
{
    bytes_ -= items_.front().second;
    items_.pop_front();
}

void NetServer::WaitingLine::clear()
{
    items_.clear();
    bytes_ = 0;
}

// --- streams --------------------------------------------------------------

long long NetServer::Stream::waitRead(char* buf, long long n)
{
    if (n <= 0)
        return 0;
    long long got = 0;
    for (;;) {
        const long long r = socket_->read(buf + got, n - got);
        if (r < 0)
            return r;
        got += r;
        if (got == n)
            return n;
        if (!socket_->waitForReadyRead(readWaitMs_))
            return -1;
    }
}

long long NetServer::Stream::peek(char* buf, long long n) { return socket_->peek(buf, n); }

long long NetServer::Stream::bytesAvailable() const { return socket_->bytesAvailable(); }

long long NetServer::Stream::skip(long long n) { return socket_->skip(n); }

long long NetServer::Stream::write(const char* buf, long long n)
{
    if (overflowed_ || tooManyWaiting_)
        return -1;
    if (!busy())
        return writeNow(buf, n);
    push({Waiting::Kind::Bytes, std::string(buf, static_cast<std::size_t>(n)), nullptr});
    return tooManyWaiting_ ? -1 : n;
}

long long NetServer::Stream::writeNow(const char* buf, long long n)
{
    if (overflowed_)
        return -1;
    if (maxQueuedBytes_ > 0) {
        const auto over = [&] {
            const long long queued = socket_->bytesToWrite();
            return queued > 0 && queued + n > maxQueuedBytes_;
        };
        // What the system takes at once is not held here.
        if (over() && (socket_->flush(), over())) {
            overflowed_ = true;
            return -1;
        }
    }
    return socket_->write(buf, n);
}

void NetServer::Stream::close()
{
    closing_ = true;
    if (!busy()) {
        socket_->disconnectFromHost();
        return;
    }
    // After the answers to what it asked before.
    push({Waiting::Kind::Close, {}, nullptr});
}

void NetServer::Stream::push(Waiting w)
{
    if (!waiting.push(std::move(w)))
        tooManyWaiting_ = true;
}

void NetServer::Stream::answerLater(AnswerWork work)
{
    if (work && !tooManyWaiting_)
        push({Waiting::Kind::OffThread, {}, std::move(work)});
}

void NetServer::Stream::answerInTurn(AnswerWork work)
{
    if (!work || tooManyWaiting_)
        return;
    if (busy()) {
        push({Waiting::Kind::OnThread, {}, std::move(work)});
        return;
    }
    const std::string bytes = makeAnswerHere(work);
    if (!bytes.empty())
        writeNow(bytes.data(), static_cast<long long>(bytes.size()));
}

void NetServer::Stream::wakeAfter(std::chrono::milliseconds delay)
{
    wake_ = std::max(delay, std::chrono::milliseconds(0));
}

namespace {
// What the system holds for a socket that has not been read yet.
long long heldBySystem(const QTcpSocket& socket)
{
    int held = 0;
    const qintptr fd = socket.socketDescriptor();
    return fd >= 0 && ::ioctl(static_cast<int>(fd), FIONREAD, &held) == 0 ? std::max(0, held) : 0;
}
}  // namespace

bool NetServer::Stream::moreThanBuffered() const { return heldBySystem(*socket_) > 0; }

long long NetServer::Stream::bytesArrived() const { return socket_->bytesAvailable() + heldBySystem(*socket_); }

std::string NetServer::Stream::peekArrived()
{
    std::string out(static_cast<std::size_t>(std::max(0LL, socket_->bytesAvailable())), '\0');
    const long long buffered = socket_->peek(out.data(), static_cast<long long>(out.size()));
    out.resize(static_cast<std::size_t>(std::max(0LL, buffered)));
    // What Qt has not read yet follows its buffer in the system's.
    const long long held = heldBySystem(*socket_);
    if (held <= 0)
        return out;
    const qintptr fd = socket_->socketDescriptor();
    const std::size_t before = out.size();
    out.resize(before + static_cast<std::size_t>(held));
    const ssize_t got =
        ::recv(static_cast<int>(fd), out.data() + before, static_cast<std::size_t>(held), MSG_PEEK | MSG_DONTWAIT);
    out.resize(before + static_cast<std::size_t>(std::max<ssize_t>(0, got)));
    return out;
}

long long NetServer::Stream::answersRoom() const
{
    if (overflowed_ || tooManyWaiting_)
        return 0;
    // Each further answer counted as one still to be made, the most a
    // request's answer is held as.
    const long long each = kWaitingEntryBytes + kWaitingWorkBytes;
    const long long byCount = kMaxWaitingAnswers - static_cast<long long>(waiting.size());
    const long long byBytes = (kMaxWaitingBytes - waiting.bytes()) / each;
    return std::max(0LL, std::min(byCount, byBytes));
}

long long NetServer::Stream::read(char* buf, long long n) { return socket_->read(buf, n); }

// --- TCP ------------------------------------------------------------------

INetServer::TcpId NetServer::addTcpServer(std::uint16_t port, TcpHandler handler)
{
    auto entry = std::make_shared<TcpEntry>();
    entry->server = makeUnparented<QTcpServer>();
    entry->timer = makeUnparented<QTimer>();
    entry->handler = std::move(handler);
    entry->port = port;

    // Listening is always on this machine's own addresses: no system proxy
    // is asked (asking would also start a lookup thread that stays).
    entry->server->setProxy(QNetworkProxy::NoProxy);
    QTcpServer* server = entry->server.get();
    QTimer* timer = entry->timer.get();
    std::weak_ptr<TcpEntry> weak = entry;

    timer->setInterval(timing_.tickMs);
    server->moveToThread(thread_.get());
    timer->moveToThread(thread_.get());
    QObject::connect(server, &QTcpServer::newConnection, server, [this, weak] {
        if (auto e = weak.lock())
            accept(e);
    });
    QObject::connect(timer, &QTimer::timeout, server, [this, weak] {
        if (auto e = weak.lock())
            onTick(e);
    });

    // Registered whole, so that a close on the worker thread never meets an
    // entry still being made here.
    TcpId id;
    if (!registerUnlessClosed(mutex_, closed_, tcp_, nextTcpId_, entry, id)) {
        refuseAfterClose(port, std::move(entry));
        return id;
    }
    // From here the registry alone holds the entry, so that it is always
    // released on the worker thread.
    entry.reset();

    QThreadPoster::post(thread_.get(), [this, id, weak, port] {
        auto e = weak.lock();
        if (!e)
            return;  // removed before it could listen
        e->server->setListenBacklogSize(kListenBacklog);
        if (!e->server->listen(QHostAddress::Any, port)) {
            MzLog("NetServer: cannot listen on TCP port %u: %s", unsigned(port),
                  e->server->errorString().toUtf8().constData());
            e.reset();
            eraseTcp(id);
        }
        changed.callGuarded("NetServer: a listener of the servers' changes");
    });
    return id;
}

void NetServer::accept(const std::shared_ptr<TcpEntry>& entry)
{
    const ClientLimits& limits = entry->handler.limits;
    // Every pending connection, so that none waits for a later signal.
    while (QTcpSocket* socket = entry->server->nextPendingConnection()) {
        if (static_cast<long long>(entry->clients.size()) >= std::max(1, limits.maxClients)) {
            // A client that lingers does not keep the newcomer out.
            const std::shared_ptr<Client> idle = evictable(entry);
            if (!idle) {
                refuse(entry, socket);
                continue;
            }
            const double idleS = std::chrono::duration<double>(Clock::now() - idle->lastHeard).count();
            noteBurst(entry, entry->server.get(), &TcpEntry::evicted,
                      QStringLiteral("NetServer: TCP port %1 is full: closes client %2, idle for %3 s, for a new one")
                          .arg(entry->port)
                          .arg(idle->stream.socket()->peerAddress().toString())
                          .arg(idleS, 0, 'f', 1)
                          .toStdString(),
                      "NetServer: TCP port %u closed %d more idle clients for new ones");
            closeNow(entry, idle);
        }
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // Qt reads no further while this much waits for the handler; the
        // rest stays with the system, which slows the sender down.
        socket->setReadBufferSize(std::max(limits.maxRequestBytes, kReadPiece));
        entry->clients.push_back(std::make_shared<Client>(socket, timing_.readWaitMs, limits.maxQueuedBytes));
        entry->rebuildStreams();

        std::weak_ptr<TcpEntry> weak = entry;
        QTcpServer* server = entry->server.get();
        QObject::connect(socket, &QTcpSocket::readyRead, server, [this, weak, socket] {
            if (auto e = weak.lock())
                onData(e, socket);
        });
        QObject::connect(socket, &QTcpSocket::disconnected, server, [this, weak, socket] {
            if (auto e = weak.lock())
                onDisconnected(e, socket);
        });
        if (entry->ticks() && entry->clients.size() == 1)
            entry->timer->start();
    }
}

std::shared_ptr<NetServer::Client> NetServer::evictable(const std::shared_ptr<TcpEntry>& entry) const
{
    const Clock::time_point latest = Clock::now() - std::chrono::milliseconds(timing_.idleBeforeEvictionMs);
    std::shared_ptr<Client> oldest;
    for (const auto& c : entry->clients) {
        if (c->stream.busy() || c->lastHeard > latest)
            continue;
        if (!oldest || c->lastHeard < oldest->lastHeard)
            oldest = c;
    }
    return oldest;
}

void NetServer::refuse(const std::shared_ptr<TcpEntry>& entry, QTcpSocket* socket)
{
    socket->abort();
    socket->deleteLater();
    noteBurst(entry, entry->server.get(), &TcpEntry::refused,
              "NetServer: TCP port " + std::to_string(entry->port) + " refuses a client: it serves "
                  + std::to_string(entry->handler.limits.maxClients) + " at most",
              "NetServer: TCP port %u refused %d more clients");
}

void NetServer::onData(const std::shared_ptr<TcpEntry>& entry, QTcpSocket* socket)
{
    const std::shared_ptr<Client> client = entry->find(socket);
    if (!client)
        return;
    client->lastHeard = Clock::now();
    serve(entry, client);
}

void NetServer::serve(const std::shared_ptr<TcpEntry>& entry, const std::shared_ptr<Client>& client)
{
    // Taken as it comes, also while an earlier answer is being made: a
    // request that acts at once (a stop) never waits behind it, and each
    // arrival is a request of its own. Its answer waits its turn.
    client->wakeAt.reset();
    client->waitsForRoom = false;
    notePeak(*client);
    // A client the handler closed is only waiting for its last answers:
    // the handler can no longer tell where its requests begin.
    if (client->stream.closing()) {
        client->stream.skip(client->stream.bytesAvailable());
        return;
    }
    // The protocol answers its own failures; one that still escapes it
    // ends neither the thread nor the other clients.
    try {
        entry->handler.handler(&client->stream);
    } catch (const std::exception& e) {
        MzLog("NetServer: TCP port %u: a request failed: %s", unsigned(entry->port), e.what());
    } catch (...) {
        MzLog("NetServer: TCP port %u: a request failed with an unknown exception", unsigned(entry->port));
    }
    const std::optional<std::chrono::milliseconds> wake = client->stream.takeWake();
    const bool readOnLater = client->stream.takeReadOnLater();
    if (client->gone)
        return;
    if (client->stream.closing())
        client->stream.skip(client->stream.bytesAvailable());
    if (client->stream.tooManyWaiting()) {
        const std::string why = "it sends more requests than wait for their answers ("
                                + std::to_string(client->stream.waiting.size()) + " waited, holding "
                                + std::to_string(client->stream.waiting.bytes()) + " bytes; "
                                + std::to_string(kMaxWaitingAnswers) + " answers or "
                                + std::to_string(kMaxWaitingBytes / 1024) + " KiB at most)";
        drop(entry, client, why.c_str());
        return;
    }
    advance(entry, client);
    if (client->gone)
        return;
    if (wake)
        scheduleWake(entry, client, *wake);
    // What the handler left for later is read on after the other clients'
    // turns; while the client's answers fill their bound, once some of
    // them have gone out (the requests wait in the stream meanwhile, and
    // the system holds back the client's further bytes).
    if (readOnLater) {
        if (client->stream.answersRoom() > 0)
            scheduleWake(entry, client, std::chrono::milliseconds(0));
        else
            client->waitsForRoom = true;
    }
    watchArrivals(entry, client);
    if (!enforceLimits(entry, client, !readOnLater))
        notePeak(*client);
}

void NetServer::watchArrivals(const std::shared_ptr<TcpEntry>& entry, const std::shared_ptr<Client>& client)
{
    // Qt reads nothing more while the buffer is full; until then its own
    // signal tells of each arrival.
    QTcpSocket* socket = client->stream.socket();
    const bool full = socket->readBufferSize() > 0 && socket->bytesAvailable() >= socket->readBufferSize();
    const bool want = client->waitsForRoom && full && socket->state() == QAbstractSocket::ConnectedState;
    if (want == client->watched)
        return;
    const auto key = reinterpret_cast<std::uintptr_t>(client.get());
    if (!want) {
        entry->arrivals->unwatch(socket->socketDescriptor());
        client->watched = false;
        return;
    }
    if (!entry->arrivals) {
        std::weak_ptr<TcpEntry> weak = entry;
        entry->arrivals = std::make_unique<ArrivalWatch>([this, weak](std::uintptr_t k) {
            if (auto e = weak.lock())
                onArrival(e, k);
        });
    }
    client->watched = entry->arrivals->watch(socket->socketDescriptor(), key);
}

void NetServer::onArrival(const std::shared_ptr<TcpEntry>& entry, std::uintptr_t key)
{
    for (const std::shared_ptr<Client>& client : entry->clients) {
        if (reinterpret_cast<std::uintptr_t>(client.get()) != key)
            continue;
        if (!client->waitsForRoom)
            return;
        client->lastHeard = Clock::now();
        serve(entry, client);
        return;
    }
}

void NetServer::advance(const std::shared_ptr<TcpEntry>& entry, const std::shared_ptr<Client>& client)
{
    Stream& stream = client->stream;
    if (stream.answering)
        return;
    AnswerWork work = sendReady(stream.waiting, [&stream](const std::string& bytes) {
        return stream.writeNow(bytes.data(), static_cast<long long>(bytes.size())) >= 0;
    });
    if (work) {
        startAnswer(entry, client, std::move(work));
        return;
    }
    if (!stream.waiting.empty() && stream.waiting.front().kind == Waiting::Kind::Close) {
        stream.waiting.clear();
        stream.socket()->disconnectFromHost();
    }
}

void NetServer::runOffThread(AnswerWork work, const Token& token, std::function<void(std::string)> done)
{
    QThread* thread = thread_.get();
    workers_->post([work = std::move(work), token, done = std::move(done), thread]() mutable {
        std::string bytes;
        if (!token->isCancelled()) {
            try {
                bytes = work(*token);
            } catch (const std::exception& e) {
                MzLog("NetServer: an answer failed: %s", e.what());
            } catch (...) {
                // Whatever it threw, the answer goes back to the host, so
                // that the client is served again.
                MzLog("NetServer: an answer failed with an unknown exception");
            }
        }
        work = nullptr;
        // The host's own object is only ever touched on its thread.
        QThreadPoster::post(thread, [done = std::move(done), bytes = std::move(bytes)] { done(bytes); });
    });
}

void NetServer::startAnswer(const std::shared_ptr<TcpEntry>& entry, const std::shared_ptr<Client>& client,
                            AnswerWork work)
{
    const Token token = std::make_shared<ControlledCancellable>();
    client->stream.answering = token;
    std::weak_ptr<TcpEntry> weakEntry = entry;
    std::weak_ptr<Client> weakClient = client;
    runOffThread(std::move(work), token, [this, weakEntry, weakClient, token](const std::string& bytes) {
        answered(weakEntry.lock(), weakClient.lock(), token, bytes);
    });
}

void NetServer::answered(const std::shared_ptr<TcpEntry>& entry, const std::shared_ptr<Client>& client,
                         const Token& token, const std::string& bytes)
{
    if (!entry || !client || client->gone || client->stream.answering != token)
        return;
    client->stream.answering.reset();
    client->lastHeard = Clock::now();
    if (!bytes.empty())
        client->stream.writeNow(bytes.data(), static_cast<long long>(bytes.size()));
    // The answers to what it sent meanwhile, in the order sent.
    advance(entry, client);
    if (client->gone)
        return;
    // Requests left in the stream while the client's answers filled their
    // bound are taken now that there is room again.
    if (client->waitsForRoom && client->stream.answersRoom() > 0) {
        serve(entry, client);
        return;
    }
    // A handler that left requests in the buffer behind its answer (it
    // stops at one it answers later) sees them again now.
    if (!client->stream.answering && client->stream.bytesAvailable() > 0) {
        serve(entry, client);
        return;
    }
    if (!enforceLimits(entry, client, false))
        notePeak(*client);
}

void NetServer::scheduleWake(const std::shared_ptr<TcpEntry>& entry, const std::shared_ptr<Client>& client,
                             std::chrono::milliseconds delay)
{
    const Clock::time_point due = Clock::now() + delay;
    client->wakeAt = due;
    // A timer that fires earlier looks again then.
    if (client->wakeTimerAt && *client->wakeTimerAt <= due)
        return;
    client->wakeTimerAt = due;
    std::weak_ptr<TcpEntry> weakEntry = entry;
    std::weak_ptr<Client> weakClient = client;
    QTimer::singleShot(delay, entry->server.get(),
                       [this, weakEntry, weakClient] { onWake(weakEntry.lock(), weakClient.lock()); });
}

void NetServer::onWake(const std::shared_ptr<TcpEntry>& entry, const std::shared_ptr<Client>& client)
{
    if (!entry || !client || client->gone)
        return;
    client->wakeTimerAt.reset();
    if (!client->wakeAt)
        return;
    const Clock::time_point now = Clock::now();
    if (now < *client->wakeAt) {
        scheduleWake(entry, client,
                     std::chrono::duration_cast<std::chrono::milliseconds>(*client->wakeAt - now)
                         + std::chrono::milliseconds(1));
        return;
    }
    serve(entry, client);
}

bool NetServer::enforceLimits(const std::shared_ptr<TcpEntry>& entry, const std::shared_ptr<Client>& client,
                              bool afterData)
{
    if (client->stream.overflowed()) {
        drop(entry, client, "it does not read its replies");
        return true;
    }
    // After its handler has run, a client's buffered bytes are at most a
    // request that has not all arrived yet. (One the handler closed has
    // what it sends discarded, and gets its last replies.)
    const QTcpSocket* socket = client->stream.socket();
    if (afterData && !client->stream.closing() && socket->state() == QAbstractSocket::ConnectedState
        && socket->bytesAvailable() >= entry->handler.limits.maxRequestBytes) {
        drop(entry, client, "what it sends forms no request");
        return true;
    }
    return false;
}

void NetServer::drop(const std::shared_ptr<TcpEntry>& entry, const std::shared_ptr<Client>& client, const char* why)
{
    QTcpSocket* socket = client->stream.socket();
    MzLog("NetServer: TCP port %u drops client %s: %s (%lld bytes unread, %lld unsent)", unsigned(entry->port),
          socket->peerAddress().toString().toUtf8().constData(), why, socket->bytesAvailable(),
          socket->bytesToWrite());
    closeNow(entry, client);
}

void NetServer::closeNow(const std::shared_ptr<TcpEntry>& entry, const std::shared_ptr<Client>& client)
{
    QTcpSocket* socket = client->stream.socket();
    QObject::disconnect(socket, nullptr, entry->server.get(), nullptr);
    forget(entry, client);
    // Discards both buffers at once.
    socket->abort();
    socket->deleteLater();
}

void NetServer::onDisconnected(const std::shared_ptr<TcpEntry>& entry, QTcpSocket* socket)
{
    socket->deleteLater();
    if (const std::shared_ptr<Client> client = entry->find(socket))
        forget(entry, client);
}

void NetServer::forget(const std::shared_ptr<TcpEntry>& entry, const std::shared_ptr<Client>& client)
{
    client->gone = true;
    // A socket already closed has left the watch by itself.
    if (client->watched) {
        const qintptr fd = client->stream.socket()->socketDescriptor();
        if (fd >= 0)
            entry->arrivals->unwatch(fd);
        client->watched = false;
    }
    // Its answers are no longer wanted: a request waiting for the
    // controller gives up, those behind it are never made.
    if (client->stream.answering)
        client->stream.answering->cancel();
    client->stream.waiting.clear();
    auto& clients = entry->clients;
    clients.erase(std::remove(clients.begin(), clients.end(), client), clients.end());
    entry->rebuildStreams();
    if (entry->ticks() && clients.empty())
        entry->timer->stop();
}

void NetServer::onTick(const std::shared_ptr<TcpEntry>& entry)
{
    if (entry->handler.timerHandler) {
        // Copies: the handler may see clients disconnect while it runs.
        const std::vector<std::shared_ptr<Client>> clients = entry->clients;
        const std::vector<IStream*> streams = entry->streams;
        try {
            entry->handler.timerHandler(streams);
        } catch (const std::exception& e) {
            MzLog("NetServer: TCP port %u: the once-a-second handler failed: %s", unsigned(entry->port), e.what());
        } catch (...) {
            MzLog("NetServer: TCP port %u: the once-a-second handler failed", unsigned(entry->port));
        }
        for (const auto& c : clients) {
            if (!c->gone && !enforceLimits(entry, c, false))
                notePeak(*c);
        }
    }
    // One message at a time: a tick while it is made is skipped.
    if (entry->handler.tickMessage && !entry->ticking) {
        const Token token = std::make_shared<ControlledCancellable>();
        entry->ticking = token;
        std::weak_ptr<TcpEntry> weakEntry = entry;
        runOffThread(entry->handler.tickMessage, token,
                     [this, weakEntry, token](const std::string& bytes) { ticked(weakEntry.lock(), token, bytes); });
    }
}

void NetServer::ticked(const std::shared_ptr<TcpEntry>& entry, const Token& token, const std::string& bytes)
{
    if (!entry || entry->ticking != token)
        return;
    entry->ticking.reset();
    if (bytes.empty())
        return;
    const std::vector<std::shared_ptr<Client>> clients = entry->clients;
    for (const auto& c : clients) {
        // Not an answer: it waits for none of the client's.
        c->stream.writeNow(bytes.data(), static_cast<long long>(bytes.size()));
        if (!enforceLimits(entry, c, false))
            notePeak(*c);
    }
}

void NetServer::notePeak(const Client& client)
{
    const QTcpSocket* socket = client.stream.socket();
    const long long held = socket->bytesAvailable() + socket->bytesToWrite();
    long long peak = peakClientBytes_.load(std::memory_order_relaxed);
    while (held > peak && !peakClientBytes_.compare_exchange_weak(peak, held, std::memory_order_relaxed)) {
    }
}

NetServer::ClientBytes NetServer::clientBytes() const
{
    const auto count = [this] {
        std::vector<std::shared_ptr<TcpEntry>> entries;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            for (const auto& [id, e] : tcp_)
                entries.push_back(e);
        }
        ClientBytes b;
        for (const auto& e : entries) {
            for (const auto& c : e->clients) {
                b.now += c->stream.socket()->bytesAvailable() + c->stream.socket()->bytesToWrite();
                ++b.clients;
            }
        }
        return b;
    };
    ClientBytes b;
    if (QThread::currentThread() == thread_.get()) {
        b = count();
    } else {
        std::promise<ClientBytes> done;
        std::future<ClientBytes> f = done.get_future();
        QThreadPoster::post(thread_.get(), [&] { done.set_value(count()); });
        b = f.get();
    }
    b.peak = peakClientBytes_.load();
    return b;
}

void NetServer::removeTcpServer(TcpId id)
{
    QThreadPoster::post(thread_.get(), [this, id] {
        if (eraseTcp(id))
            changed.callGuarded("NetServer: a listener of the servers' changes");
    });
}

bool NetServer::eraseTcp(TcpId id)
{
    std::shared_ptr<TcpEntry> gone;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = tcp_.find(id);
        if (it == tcp_.end())
            return false;
        gone = std::move(it->second);
        tcp_.erase(it);
    }
    // Released here, outside the lock: the server closes its clients.
    return true;
}

bool NetServer::tcpWorking(TcpId id) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return tcp_.count(id) != 0;
}

// --- UDP ------------------------------------------------------------------

INetServer::UdpId NetServer::addUdpServer(std::uint16_t port, UdpHandler handler)
{
    auto entry = std::make_shared<UdpEntry>();
    entry->socket = makeUnparented<QUdpSocket>();
    entry->port = port;
    entry->handler = std::move(handler);

    entry->socket->setProxy(QNetworkProxy::NoProxy);
    QUdpSocket* socket = entry->socket.get();
    std::weak_ptr<UdpEntry> weak = entry;
    socket->moveToThread(thread_.get());
    QObject::connect(socket, &QUdpSocket::readyRead, socket, [this, weak] {
        if (auto e = weak.lock())
            onDatagram(e);
    });

    // As for TCP: registered whole, released only on the worker thread.
    UdpId id;
    if (!registerUnlessClosed(mutex_, closed_, udp_, nextUdpId_, entry, id)) {
        refuseAfterClose(port, std::move(entry));
        return id;
    }
    entry.reset();
    QThreadPoster::post(thread_.get(), [this, id, weak, port] {
        auto e = weak.lock();
        if (!e)
            return;
        if (!e->socket->bind(QHostAddress::Any, port, QAbstractSocket::DontShareAddress)) {
            MzLog("NetServer: cannot bind UDP port %u: %s", unsigned(port),
                  e->socket->errorString().toUtf8().constData());
            e.reset();
            eraseUdp(id);
        }
        changed.callGuarded("NetServer: a listener of the servers' changes");
    });
    return id;
}

void NetServer::onDatagram(const std::shared_ptr<UdpEntry>& entry)
{
    QUdpSocket* socket = entry->socket.get();
    const qint64 size = socket->pendingDatagramSize();
    if (size < 1) {
        // An empty datagram must still be taken off the queue, or it would
        // stay at its head and every later request would wait behind it.
        if (socket->hasPendingDatagrams())
            socket->readDatagram(nullptr, 0);
        return;
    }
    CBytes request(std::vector<unsigned char>(static_cast<size_t>(size)));
    QHostAddress sender;
    quint16 senderPort = 0;
    const qint64 got =
        socket->readDatagram(reinterpret_cast<char*>(request.data()), size, &sender, &senderPort);
    if (got != size)
        return;
    const SenderKey key{sender.toString().toStdString(), senderPort};
    // Every datagram is handled as it comes, so that one that acts at once
    // (a stop) never waits behind the sender's earlier requests; only its
    // answer does. The protocol answers its own failures; one that still
    // escapes it leaves the datagram unanswered.
    Answer answer;
    try {
        answer = entry->handler(request);
    } catch (const std::exception& e) {
        dropDatagram(entry, key.first + ": its request failed: " + e.what());
        return;
    } catch (...) {
        dropDatagram(entry, key.first + ": its request failed with an unknown exception");
        return;
    }
    // The datagram's own answer, then those of further requests it held.
    std::vector<Answer> answers;
    std::vector<Answer> more = std::move(answer.more);
    answers.push_back(std::move(answer));
    for (Answer& a : more)
        answers.push_back(std::move(a));
    for (Answer& a : answers) {
        const auto it = entry->senders.find(key);
        if (it == entry->senders.end()) {
            if (!a.work || a.onHostThread) {
                const std::string bytes = a.work ? makeAnswerHere(a.work) : std::move(a.now);
                if (!bytes.empty())
                    socket->writeDatagram(bytes.data(), static_cast<qint64>(bytes.size()), sender, senderPort);
                continue;
            }
            if (static_cast<int>(entry->senders.size()) >= kUdpSendersAnswering) {
                dropDatagram(entry, key.first + ": " + std::to_string(kUdpSendersAnswering)
                                        + " senders wait for answers already");
                return;
            }
            UdpEntry::Sender& fresh =
                entry->senders.emplace(key, UdpEntry::Sender{sender, nullptr, {}}).first->second;
            fresh.waiting.push({Waiting::Kind::OffThread, {}, std::move(a.work)});
            advanceSender(entry, key);
            continue;
        }
        // The sender waits for an answer: this one comes after it.
        UdpEntry::Sender& waiting = it->second;
        Waiting w = !a.work ? Waiting{Waiting::Kind::Bytes, std::move(a.now), nullptr}
                            : Waiting{a.onHostThread ? Waiting::Kind::OnThread : Waiting::Kind::OffThread, {},
                                      std::move(a.work)};
        if (!waiting.waiting.push(std::move(w))) {
            dropDatagram(entry, key.first + ": more of its answers wait than a sender may have waiting ("
                                    + std::to_string(kMaxWaitingAnswers) + " answers or "
                                    + std::to_string(kMaxWaitingBytes / 1024) + " KiB)");
            return;
        }
    }
}

void NetServer::dropDatagram(const std::shared_ptr<UdpEntry>& entry, const std::string& why)
{
    noteBurst(entry, entry->socket.get(), &UdpEntry::dropped,
              "NetServer: UDP port " + std::to_string(entry->port) + " drops a datagram of " + why,
              "NetServer: UDP port %u dropped %d more datagrams");
}

void NetServer::advanceSender(const std::shared_ptr<UdpEntry>& entry, const SenderKey& key)
{
    const auto it = entry->senders.find(key);
    if (it == entry->senders.end())
        return;
    UdpEntry::Sender& sender = it->second;
    if (sender.answering)
        return;
    QUdpSocket* socket = entry->socket.get();
    AnswerWork work = sendReady(sender.waiting, [&](const std::string& bytes) {
        socket->writeDatagram(bytes.data(), static_cast<qint64>(bytes.size()), sender.address, key.second);
        return true;
    });
    if (!work) {
        entry->senders.erase(it);
        return;
    }
    const Token token = std::make_shared<ControlledCancellable>();
    sender.answering = token;
    std::weak_ptr<UdpEntry> weak = entry;
    runOffThread(std::move(work), token, [this, weak, key, token](const std::string& bytes) {
        datagramAnswered(weak.lock(), key, token, bytes);
    });
}

void NetServer::datagramAnswered(const std::shared_ptr<UdpEntry>& entry, const SenderKey& key, const Token& token,
                                 const std::string& bytes)
{
    if (!entry)
        return;
    const auto it = entry->senders.find(key);
    if (it == entry->senders.end() || it->second.answering != token)
        return;
    UdpEntry::Sender& sender = it->second;
    sender.answering.reset();
    if (!bytes.empty())
        entry->socket->writeDatagram(bytes.data(), static_cast<qint64>(bytes.size()), sender.address, key.second);
    // The answers that waited, in order, until one is made later again.
    advanceSender(entry, key);
}

void NetServer::removeUdpServer(UdpId id)
{
    QThreadPoster::post(thread_.get(), [this, id] {
        if (eraseUdp(id))
            changed.callGuarded("NetServer: a listener of the servers' changes");
    });
}

bool NetServer::eraseUdp(UdpId id)
{
    std::shared_ptr<UdpEntry> gone;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = udp_.find(id);
        if (it == udp_.end())
            return false;
        gone = std::move(it->second);
        udp_.erase(it);
    }
    return true;
}

bool NetServer::udpWorking(UdpId id) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return udp_.count(id) != 0;
}

}  // namespace Telk
