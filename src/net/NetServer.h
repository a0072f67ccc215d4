#pragma once

#include <QPointer>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>

#include "net/INetServer.h"

class QThread;
class QTcpServer;
class QTcpSocket;
class QTimer;
class QUdpSocket;

namespace Telk {

// Runs every registered TCP and UDP server on one worker thread of its own.
// The registries are shared with the callers' thread (add, working) under a
// lock that is never held while a handler runs.
class NetServer : public INetServer {
public:
    struct Timing {
        // How long a stream's waitRead waits for each further piece of data.
        int readWaitMs = 1000;
        // The period of the servers' once-a-second handlers.
        int tickMs = 1000;
    };
    NetServer() : NetServer(Timing{}) {}
    explicit NetServer(Timing timing);
    // Clears the registries on the worker thread, then stops and joins it.
    ~NetServer() override;
    NetServer(const NetServer&) = delete;
    NetServer& operator=(const NetServer&) = delete;

    // The IStream over one accepted socket, which it does not own.
    class Stream : public IStream {
    public:
        // maxQueuedBytes 0: writes are never refused.
        Stream(QTcpSocket* socket, int readWaitMs, long long maxQueuedBytes = 0)
            : socket_(socket), readWaitMs_(readWaitMs), maxQueuedBytes_(maxQueuedBytes)
        {
        }
        long long waitRead(char* buf, long long n) override;
        long long peek(char* buf, long long n) override;
        long long bytesAvailable() const override;
        long long skip(long long n) override;
        // Refused (-1) once the replies waiting to be sent would pass the
        // bound; one reply alone is always taken.
        long long write(const char* buf, long long n) override;
        void close() override;
        // What is buffered, up to n bytes, without waiting.
        long long read(char* buf, long long n);

        QTcpSocket* socket() const { return socket_; }
        // Whether a write was refused: the client does not read.
        bool overflowed() const { return overflowed_; }

    private:
        QTcpSocket* socket_;
        int readWaitMs_;
        long long maxQueuedBytes_;
        bool overflowed_ = false;
    };

    // The bytes the clients make this process hold: read but not yet
    // handled, and written but not yet sent.
    struct ClientBytes {
        // Over all clients of all servers, now.
        long long now = 0;
        // The most any one client held at once since the host started.
        long long peak = 0;
        int clients = 0;
    };
    // Waits for the worker thread, unless called on it.
    ClientBytes clientBytes() const;

    TcpId addTcpServer(std::uint16_t port, TcpHandler handler) override;
    UdpId addUdpServer(std::uint16_t port, UdpHandler handler) override;
    void removeTcpServer(TcpId id) override;
    void removeUdpServer(UdpId id) override;
    bool tcpWorking(TcpId id) const override;
    bool udpWorking(UdpId id) const override;

    // The worker thread (for tests that post to it).
    QThread* thread() const { return thread_.get(); }

    // Pending connections the system keeps for a server until the thread
    // accepts them: room for a burst of clients, which would otherwise
    // wait in connection retries of a second and more.
    static constexpr int kListenBacklog = 512;
    // The least a client's read buffer holds, so that small requests that
    // come together are taken in one wake-up.
    static constexpr long long kReadPiece = 4096;

private:
    struct Client;
    struct TcpEntry;
    struct UdpEntry;

    void init();
    void accept(const std::shared_ptr<TcpEntry>& entry);
    void onData(const std::shared_ptr<TcpEntry>& entry, QTcpSocket* socket);
    void onDisconnected(const std::shared_ptr<TcpEntry>& entry, QTcpSocket* socket);
    void onTick(const std::shared_ptr<TcpEntry>& entry);
    // A client past the cap: closed at once, logged at most once a second.
    void refuse(const std::shared_ptr<TcpEntry>& entry, QTcpSocket* socket);
    // Drops a client that went past its server's bounds; true when it did.
    bool enforceLimits(const std::shared_ptr<TcpEntry>& entry, const std::shared_ptr<Client>& client,
                       bool afterData);
    void drop(const std::shared_ptr<TcpEntry>& entry, const std::shared_ptr<Client>& client, const char* why);
    // Takes the client out of the lists (its socket is not touched).
    void forget(const std::shared_ptr<TcpEntry>& entry, const std::shared_ptr<Client>& client);
    void notePeak(const Client& client);
    void onDatagram(const std::shared_ptr<UdpEntry>& entry);
    // Erases the entry if the registry holds it; true when it did.
    bool eraseTcp(TcpId id);
    bool eraseUdp(UdpId id);

    const Timing timing_;
    std::unique_ptr<QThread> thread_;
    mutable std::mutex mutex_;
    std::map<TcpId, std::shared_ptr<TcpEntry>> tcp_;
    std::map<UdpId, std::shared_ptr<UdpEntry>> udp_;
    TcpId nextTcpId_ = 0;
    UdpId nextUdpId_ = 0;
    std::atomic<long long> peakClientBytes_{0};
};

}  // namespace Telk
