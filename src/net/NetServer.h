#pragma once

#include <QPointer>
#include <atomic>
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "net/INetServer.h"

class QHostAddress;
class QThread;
class QTcpServer;
class QTcpSocket;
class QTimer;
class QUdpSocket;

namespace Telk {

class ControlledCancellable;
class RequestWorkers;

// Runs every registered TCP and UDP server on one worker thread of its own,
// and the answers made off it on a few request workers (kRequestWorkers).
// The registries are shared with the callers' thread (add, working) under a
// lock that is never held while a handler runs.
//
// Requests are taken as they arrive; their answers leave in the order asked.
// What waits is bounded: a TCP client has at most one answer being made off
// the worker thread and, behind it, kMaxWaitingAnswers answers holding
// kMaxWaitingBytes at most (its handler leaves further requests in the
// stream, read once answers have gone out; a client past either is
// dropped), a datagram sender the same (past them an answer is dropped),
// for at most kUdpSendersAnswering senders per UDP server, and a server at
// most one tick message. The bounds let a client that asks a few times a
// second wait out any pause of the controller shorter than its silence
// window.
class NetServer : public INetServer {
public:
    struct Timing {
        // How long a stream's waitRead waits for each further piece of data.
        int readWaitMs = 1000;
        // The period of the servers' once-a-second handlers.
        int tickMs = 1000;
        // How long a client must have sent nothing, and waited for no
        // answer, before a new one may take its place on a full server.
        int idleBeforeEvictionMs = 5000;
    };
    // Threads making answers off the worker thread, all servers together.
    static constexpr int kRequestWorkers = 4;
    // Datagram senders of one UDP server whose answers are made at once; a
    // further one's request that would be answered later is dropped.
    static constexpr int kUdpSendersAnswering = 32;
    // The answers a client's (or a datagram sender's) requests may have
    // waiting behind the one being made, and the bytes they may hold: ten
    // seconds of forty requests a second. A TCP client that sends more
    // while its answers wait is dropped; a datagram past them is not
    // answered (what its request did at once stays).
    static constexpr int kMaxWaitingAnswers = 400;
    static constexpr long long kMaxWaitingBytes = 512 * 1024;
    // What a waiting answer is counted to hold: its bytes, or for one still
    // to be made the most its request and what the server noted of it take,
    // and the entry itself.
    static constexpr long long kWaitingWorkBytes = 1024;
    static constexpr long long kWaitingEntryBytes = 64;
    NetServer() : NetServer(Timing{}) {}
    explicit NetServer(Timing timing);
    // Closes (see close()), waits for the request workers, then stops and
    // joins the worker thread.
    ~NetServer() override;
    NetServer(const NetServer&) = delete;
    NetServer& operator=(const NetServer&) = delete;

    using Token = std::shared_ptr<ControlledCancellable>;

    // An answer a client or datagram sender waits for, behind the one being
    // made for its earlier request.
    struct Waiting {
        enum class Kind { Bytes, OnThread, OffThread, Close };
        Kind kind = Kind::Bytes;
        std::string bytes;
        AnswerWork work;
        // What it is counted to hold (kWaitingEntryBytes and the rest).
        long long held() const
        {
            return kWaitingEntryBytes + static_cast<long long>(bytes.size()) + (work ? kWaitingWorkBytes : 0);
        }
    };
    // The answers waiting behind the one being made, in order, and what
    // they hold together.
    class WaitingLine {
    public:
        // False (and nothing added) past kMaxWaitingAnswers or
        // kMaxWaitingBytes.
        bool push(Waiting w);
        Waiting& front() { return items_.front().first; }
        void popFront();
        bool empty() const { return items_.empty(); }
        std::size_t size() const { return items_.size(); }
        long long bytes() const { return bytes_; }
        void clear();

    private:
        std::deque<std::pair<Waiting, long long>> items_;
        long long bytes_ = 0;
    };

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
        void answerLater(AnswerWork work) override;
        void answerInTurn(AnswerWork work) override;
        void wakeAfter(std::chrono::milliseconds delay) override;
        // What the system holds for the socket beyond the read buffer.
        bool moreThanBuffered() const override;
        std::string peekArrived() override;
        long long bytesArrived() const override;
        long long answersRoom() const override;
        void readOnLater() override { readOnLater_ = true; }
        std::unique_ptr<ClientState>& clientState() override { return state_; }
        // What is buffered, up to n bytes, without waiting.
        long long read(char* buf, long long n);

        QTcpSocket* socket() const { return socket_; }
        // Whether a write was refused: the client does not read.
        bool overflowed() const { return overflowed_; }
        // Whether the handler closed the client: what it sends from then on
        // is no longer offered to the handler.
        bool closing() const { return closing_; }
        // Whether more answers waited than a client may have waiting.
        bool tooManyWaiting() const { return tooManyWaiting_; }
        // Whether an answer is being made or waits: what is written now
        // goes behind it.
        bool busy() const { return answering != nullptr || !waiting.empty(); }
        std::optional<std::chrono::milliseconds> takeWake() { return std::exchange(wake_, std::nullopt); }
        bool takeReadOnLater() { return std::exchange(readOnLater_, false); }
        // Sends at once (the host, in the client's order).
        long long writeNow(const char* buf, long long n);

        // The answer being made off the worker thread, and those behind it.
        Token answering;
        WaitingLine waiting;

    private:
        void push(Waiting w);

        QTcpSocket* socket_;
        int readWaitMs_;
        long long maxQueuedBytes_;
        bool overflowed_ = false;
        bool tooManyWaiting_ = false;
        bool closing_ = false;
        bool readOnLater_ = false;
        std::optional<std::chrono::milliseconds> wake_;
        std::unique_ptr<ClientState> state_;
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

    // The application ends: every server's listening socket and clients
    // are closed, and the answers being made cancelled, on the worker thread
    // before this returns, so that the ports are free for another program
    // at once. For good: a server added later never listens (its id does
    // not count as working). Waits for the worker thread, which never
    // waits; not on that thread. Later calls only wait for it.
    void close();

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

    // Request workers started so far (for tests).
    int requestWorkerThreads() const;

private:
    struct Client;
    struct TcpEntry;
    struct UdpEntry;
    using SenderKey = std::pair<std::string, std::uint16_t>;

    void init();
    // A server added once the host is closed (its entry, made and never
    // registered): told as one that failed.
    void refuseAfterClose(std::uint16_t port, std::shared_ptr<void> entry);
    void accept(const std::shared_ptr<TcpEntry>& entry);
    void onData(const std::shared_ptr<TcpEntry>& entry, QTcpSocket* socket);
    // Bytes reached the system for a client the host does not read on
    // while its answers are at their bound.
    void onArrival(const std::shared_ptr<TcpEntry>& entry, std::uintptr_t key);
    // Watches the system's arrivals for a client that waits for room with
    // its read buffer full, and stops watching once it no longer does.
    void watchArrivals(const std::shared_ptr<TcpEntry>& entry, const std::shared_ptr<Client>& client);
    // Calls the handler with the client's data and does what it asked of
    // the host.
    void serve(const std::shared_ptr<TcpEntry>& entry, const std::shared_ptr<Client>& client);
    // Sends the client's waiting answers in order, up to one that is made
    // off the worker thread (started then).
    void advance(const std::shared_ptr<TcpEntry>& entry, const std::shared_ptr<Client>& client);
    void onDisconnected(const std::shared_ptr<TcpEntry>& entry, QTcpSocket* socket);
    void onTick(const std::shared_ptr<TcpEntry>& entry);
    // Hands `work` to a request worker; `done` gets its answer on the
    // worker thread, unless the token was cancelled meanwhile.
    void runOffThread(AnswerWork work, const Token& token, std::function<void(std::string)> done);
    void startAnswer(const std::shared_ptr<TcpEntry>& entry, const std::shared_ptr<Client>& client, AnswerWork work);
    void answered(const std::shared_ptr<TcpEntry>& entry, const std::shared_ptr<Client>& client, const Token& token,
                  const std::string& bytes);
    void ticked(const std::shared_ptr<TcpEntry>& entry, const Token& token, const std::string& bytes);
    void scheduleWake(const std::shared_ptr<TcpEntry>& entry, const std::shared_ptr<Client>& client,
                      std::chrono::milliseconds delay);
    void onWake(const std::shared_ptr<TcpEntry>& entry, const std::shared_ptr<Client>& client);
    // The client a newcomer may replace on a full server: the one idle
    // longest, if for long enough.
    std::shared_ptr<Client> evictable(const std::shared_ptr<TcpEntry>& entry) const;
    // A client past the cap: closed at once, logged at most once a second.
    void refuse(const std::shared_ptr<TcpEntry>& entry, QTcpSocket* socket);
    // Drops a client that went past its server's bounds; true when it did.
    bool enforceLimits(const std::shared_ptr<TcpEntry>& entry, const std::shared_ptr<Client>& client,
                       bool afterData);
    void drop(const std::shared_ptr<TcpEntry>& entry, const std::shared_ptr<Client>& client, const char* why);
    // Closes the client at once, both buffers discarded.
    void closeNow(const std::shared_ptr<TcpEntry>& entry, const std::shared_ptr<Client>& client);
    // Takes the client out of the lists (its socket is not touched).
    void forget(const std::shared_ptr<TcpEntry>& entry, const std::shared_ptr<Client>& client);
    void notePeak(const Client& client);
    void onDatagram(const std::shared_ptr<UdpEntry>& entry);
    // Sends a sender's waiting answers in order, up to one made off the
    // worker thread (started then); forgets a sender left with none.
    void advanceSender(const std::shared_ptr<UdpEntry>& entry, const SenderKey& key);
    // A datagram not answered; logged at most once a second.
    void dropDatagram(const std::shared_ptr<UdpEntry>& entry, const std::string& why);
    void datagramAnswered(const std::shared_ptr<UdpEntry>& entry, const SenderKey& key, const Token& token,
                          const std::string& bytes);
    // Erases the entry if the registry holds it; true when it did.
    bool eraseTcp(TcpId id);
    bool eraseUdp(UdpId id);

    const Timing timing_;
    std::unique_ptr<QThread> thread_;
    std::unique_ptr<RequestWorkers> workers_;
    mutable std::mutex mutex_;
    std::map<TcpId, std::shared_ptr<TcpEntry>> tcp_;
    std::map<UdpId, std::shared_ptr<UdpEntry>> udp_;
    TcpId nextTcpId_ = 0;
    UdpId nextUdpId_ = 0;
    bool closed_ = false;
    std::atomic<long long> peakClientBytes_{0};
};

}  // namespace Telk
