#pragma once

#include <QPointer>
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
        Stream(QTcpSocket* socket, int readWaitMs) : socket_(socket), readWaitMs_(readWaitMs) {}
        long long waitRead(char* buf, long long n) override;
        long long peek(char* buf, long long n) override;
        long long bytesAvailable() const override;
        long long skip(long long n) override;
        long long write(const char* buf, long long n) override;
        void close() override;
        // What is buffered, up to n bytes, without waiting.
        long long read(char* buf, long long n);

        QTcpSocket* socket() const { return socket_; }

    private:
        QTcpSocket* socket_;
        int readWaitMs_;
    };

    TcpId addTcpServer(std::uint16_t port, TcpHandler handler) override;
    UdpId addUdpServer(std::uint16_t port, UdpHandler handler) override;
    void removeTcpServer(TcpId id) override;
    void removeUdpServer(UdpId id) override;
    bool tcpWorking(TcpId id) const override;
    bool udpWorking(UdpId id) const override;

    // The worker thread (for tests that post to it).
    QThread* thread() const { return thread_.get(); }

private:
    struct TcpEntry;
    struct UdpEntry;

    void init();
    void accept(const std::shared_ptr<TcpEntry>& entry);
    void onData(const std::shared_ptr<TcpEntry>& entry, QTcpSocket* socket);
    void onDisconnected(const std::shared_ptr<TcpEntry>& entry, QTcpSocket* socket);
    void onTick(const std::shared_ptr<TcpEntry>& entry);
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
};

}  // namespace Telk
