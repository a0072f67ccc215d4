#include "net/NetServer.h"

#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QUdpSocket>
#include <algorithm>
#include <future>
#include <vector>

#include "core/log/MzLog.h"
#include "net/HandoverAnnotation.h"
#include "net/QThreadPoster.h"

namespace Telk {

// One accepted client. Held by shared pointer so that a handler that sees
// its client disconnect (or be dropped) keeps a valid stream to the end.
struct NetServer::Client {
    Client(QTcpSocket* socket, int readWaitMs, long long maxQueuedBytes)
        : stream(socket, readWaitMs, maxQueuedBytes)
    {
    }
    Stream stream;
    bool gone = false;
};

// Fields other than the client lists are fixed once the entry is made; the
// client lists are touched only on the worker thread.
struct NetServer::TcpEntry {
    std::shared_ptr<QTcpServer> server;
    TcpHandler handler;
    std::uint16_t port = 0;
    std::shared_ptr<QTimer> timer;
    std::vector<std::shared_ptr<Client>> clients;
    std::vector<IStream*> streams;
    // Clients refused past the cap since the last log line about them.
    int refusedUnlogged = 0;
    bool refusalLogPending = false;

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
    std::shared_ptr<QUdpSocket> socket;
    std::uint16_t port = 0;
    UdpHandler handler;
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

NetServer::NetServer(Timing timing) : timing_(timing) { init(); }

NetServer::~NetServer()
{
    QThread* worker = thread_.get();
    QThreadPoster::post(worker, [this, worker] {
        std::map<TcpId, std::shared_ptr<TcpEntry>> tcp;
        std::map<UdpId, std::shared_ptr<UdpEntry>> udp;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            tcp.swap(tcp_);
            udp.swap(udp_);
        }
        tcp.clear();
        udp.clear();
        MZ_HANDOVER_RELEASE(this);
        worker->quit();
    });
    worker->wait();
    MZ_HANDOVER_ACQUIRE(this);
    thread_.reset();
}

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

void NetServer::Stream::close() { socket_->disconnectFromHost(); }

long long NetServer::Stream::read(char* buf, long long n) { return socket_->read(buf, n); }

// --- TCP ------------------------------------------------------------------

INetServer::TcpId NetServer::addTcpServer(std::uint16_t port, TcpHandler handler)
{
    auto entry = std::make_shared<TcpEntry>();
    entry->server = makeUnparented<QTcpServer>();
    entry->timer = makeUnparented<QTimer>();
    entry->handler = std::move(handler);
    entry->port = port;

    TcpId id;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        id = nextTcpId_++;
        tcp_[id] = entry;
    }

    // From here the registry alone holds the entry, so that it is always
    // released on the worker thread.
    // Listening is always on this machine's own addresses: no system proxy
    // is asked (asking would also start a lookup thread that stays).
    entry->server->setProxy(QNetworkProxy::NoProxy);
    QTcpServer* server = entry->server.get();
    QTimer* timer = entry->timer.get();
    std::weak_ptr<TcpEntry> weak = entry;
    entry.reset();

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
        changed();
    });
    return id;
}

void NetServer::accept(const std::shared_ptr<TcpEntry>& entry)
{
    const ClientLimits& limits = entry->handler.limits;
    // Every pending connection, so that none waits for a later signal.
    while (QTcpSocket* socket = entry->server->nextPendingConnection()) {
        if (static_cast<long long>(entry->clients.size()) >= std::max(1, limits.maxClients)) {
            refuse(entry, socket);
            continue;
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
        if (entry->handler.timerHandler && entry->clients.size() == 1)
            entry->timer->start();
    }
}

void NetServer::refuse(const std::shared_ptr<TcpEntry>& entry, QTcpSocket* socket)
{
    socket->abort();
    socket->deleteLater();
    if (entry->refusalLogPending) {
        ++entry->refusedUnlogged;
        return;
    }
    MzLog("NetServer: TCP port %u refuses a client: it serves %d at most", unsigned(entry->port),
          entry->handler.limits.maxClients);
    // A burst of refusals makes one more line, a second later.
    entry->refusalLogPending = true;
    std::weak_ptr<TcpEntry> weak = entry;
    QTimer::singleShot(1000, entry->server.get(), [weak] {
        auto e = weak.lock();
        if (!e)
            return;
        if (e->refusedUnlogged > 0)
            MzLog("NetServer: TCP port %u refused %d more clients", unsigned(e->port), e->refusedUnlogged);
        e->refusedUnlogged = 0;
        e->refusalLogPending = false;
    });
}

void NetServer::onData(const std::shared_ptr<TcpEntry>& entry, QTcpSocket* socket)
{
    const std::shared_ptr<Client> client = entry->find(socket);
    if (!client)
        return;
    notePeak(*client);
    entry->handler.handler(&client->stream);
    if (!client->gone && !enforceLimits(entry, client, true))
        notePeak(*client);
}

bool NetServer::enforceLimits(const std::shared_ptr<TcpEntry>& entry, const std::shared_ptr<Client>& client,
                              bool afterData)
{
    if (client->stream.overflowed()) {
        drop(entry, client, "it does not read its replies");
        return true;
    }
    // After its handler has run, a client's buffered bytes are at most a
    // request that has not all arrived yet. (One the handler closed keeps
    // what it sent unread, and gets its last reply.)
    const QTcpSocket* socket = client->stream.socket();
    if (afterData && socket->state() == QAbstractSocket::ConnectedState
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
    auto& clients = entry->clients;
    clients.erase(std::remove(clients.begin(), clients.end(), client), clients.end());
    entry->rebuildStreams();
    if (entry->handler.timerHandler && clients.empty())
        entry->timer->stop();
}

void NetServer::onTick(const std::shared_ptr<TcpEntry>& entry)
{
    // Copies: the handler may see clients disconnect while it runs.
    const std::vector<std::shared_ptr<Client>> clients = entry->clients;
    const std::vector<IStream*> streams = entry->streams;
    entry->handler.timerHandler(streams);
    for (const auto& c : clients) {
        if (!c->gone && !enforceLimits(entry, c, false))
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
            changed();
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

    UdpId id;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        id = nextUdpId_++;
        udp_[id] = entry;
    }

    entry->socket->setProxy(QNetworkProxy::NoProxy);
    QUdpSocket* socket = entry->socket.get();
    std::weak_ptr<UdpEntry> weak = entry;
    entry.reset();  // as for TCP: released only on the worker thread
    socket->moveToThread(thread_.get());
    QObject::connect(socket, &QUdpSocket::readyRead, socket, [this, weak] {
        if (auto e = weak.lock())
            onDatagram(e);
    });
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
        changed();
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
    const std::string reply = entry->handler(request);
    if (!reply.empty())
        socket->writeDatagram(reply.data(), static_cast<qint64>(reply.size()), sender, senderPort);
}

void NetServer::removeUdpServer(UdpId id)
{
    QThreadPoster::post(thread_.get(), [this, id] {
        if (eraseUdp(id))
            changed();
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
