#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/threads/CallbackList.h"
#include "core/threads/ICancellable.h"
#include "core/values/CBytes.h"

namespace Telk {

// The host of every listening socket other programs reach. Protocol servers
// register handlers with it and never touch sockets; all handlers of all
// servers run one at a time on the host's single worker thread, which never
// waits: what would (a request that needs the motor controller, long work)
// is handed to the host's request workers, and its answer is sent when it
// is ready, in the order the client asked, while other clients are served.
// Requests are taken as they arrive, also while a client waits for an
// answer, so that one that acts at once (a stop) never waits behind it.
class INetServer {
public:
    using TcpId = std::int32_t;
    using UdpId = std::int32_t;

    // Work that makes an answer off the worker thread, on one of the host's
    // request workers: the answer's bytes, or nothing to send. `cancel` is
    // cancelled once the answer is no longer wanted (the client left, its
    // server was removed, the host closes); work that waits watches it.
    using AnswerWork = std::function<std::string(ICancellable& cancel)>;

    // A handler's answer to one request: the bytes now, or the work that
    // makes them, on a request worker (later) or on the host's own thread
    // once the client's earlier answers are out (in turn: at once when none
    // waits). Whatever form, answers reach a client in the order it asked.
    struct Answer {
        Answer() = default;
        Answer(std::string bytes) : now(std::move(bytes)) {}  // NOLINT: a reply is an answer
        Answer(const char* bytes) : now(bytes) {}             // NOLINT
        static Answer later(AnswerWork w)
        {
            Answer a;
            a.work = std::move(w);
            return a;
        }
        // For a request that waits for nothing but must act after the
        // client's earlier requests: its work must not wait.
        static Answer inTurn(AnswerWork w)
        {
            Answer a = later(std::move(w));
            a.onHostThread = true;
            return a;
        }
        std::string now;
        // When set, `now` is not looked at.
        AnswerWork work;
        bool onHostThread = false;
        // The answers to further requests one datagram held, each sent as
        // a datagram of its own after this one's, in order (UDP only).
        std::vector<Answer> more;
    };

    // What a protocol keeps of one client from one handler call to the
    // next (a request being read in pieces); dropped with the client.
    class ClientState {
    public:
        virtual ~ClientState() = default;
    };

    // One connected TCP client as a handler sees it. Only valid inside the
    // handler call that received it, on the worker thread.
    class IStream {
    public:
        virtual ~IStream() = default;
        // Reads exactly n bytes, waiting for more data up to the host's read
        // wait (one second) each time none is buffered. Returns n, -1 when a
        // wait passed without data, or another negative value on a socket
        // error. Bytes read before a failure stay consumed.
        virtual long long waitRead(char* buf, long long n) = 0;
        // Copies up to n buffered bytes without consuming them.
        virtual long long peek(char* buf, long long n) = 0;
        virtual long long bytesAvailable() const = 0;
        // Discards up to n buffered bytes; the count or a negative error.
        virtual long long skip(long long n) = 0;
        // Queues bytes for sending, behind the answers still being made
        // for the client's earlier requests; the count accepted or -1 (also
        // when the client leaves its replies unread past the server's bound:
        // it is then dropped once the handler returns).
        virtual long long write(const char* buf, long long n) = 0;
        // Drops the client once what was written before has been sent: for
        // a client whose data the handler can no longer follow.
        virtual void close() = 0;
        // Answers the request just taken off the worker thread: `work` runs
        // on a request worker once the client's earlier answers are out,
        // and what it gives is written then. The handler is still called as
        // the client's further bytes arrive: each request is taken as it
        // comes, and its answer waits its turn. A client with more answers
        // waiting than the host lets one have (a few hundred, or their
        // bytes: see answersRoom) is dropped.
        virtual void answerLater(AnswerWork work) = 0;
        // Answers the request just taken on the worker thread, after the
        // client's earlier answers: at once when none waits. `work` must not
        // wait for anything.
        virtual void answerInTurn(AnswerWork work) = 0;
        // Calls the handler again after `delay` even if nothing arrives
        // (data that arrives first calls it as ever, and the wish is then
        // gone): for the rest of a request awaited with a time limit.
        virtual void wakeAfter(std::chrono::milliseconds delay) = 0;
        // Whether more of the client's bytes have arrived than are buffered:
        // the host reads a bounded amount ahead of the handler, and reads on
        // as the handler takes what is buffered.
        virtual bool moreThanBuffered() const = 0;
        // Everything of the client's that has reached this host, copied and
        // not taken: what is buffered, then what the system holds beyond it.
        // For looking ahead of the requests taken (it may be long: the
        // system's receive buffer).
        virtual std::string peekArrived() = 0;
        // How many bytes peekArrived would copy, counted without copying.
        virtual long long bytesArrived() const = 0;
        // How many more answers the client may have waiting behind the one
        // being made before it would pass the host's bound (each counted as
        // the most one answer may hold): requests past them are left in the
        // stream for later (readOnLater), not taken.
        virtual long long answersRoom() const = 0;
        // Leaves what is still buffered for a later call of the handler,
        // made even if nothing more arrives: soon, once the other clients
        // had their turn, or, while the client has no room for further
        // answers, once some of its answers have gone out. What is left is
        // not held against the client as data that forms no request.
        virtual void readOnLater() = 0;
        // The protocol's own state of this client; empty at first.
        virtual std::unique_ptr<ClientState>& clientState() = 0;
    };

    // What one server lets each client hold in the application, so that,
    // with the host's bound on the answers waiting, no client can make it
    // hold more than a bounded share of its requests and replies, however
    // much it sends or however little it reads.
    struct ClientLimits {
        // The longest request the handler must see whole. The host reads
        // no more than this (or a few kilobytes, if more) from a client
        // before the handler has taken it, and drops a client whose bytes
        // still reach it after the handler has run, unless the handler left
        // them for a later call: they form no request.
        long long maxRequestBytes = 4096;
        // Replies queued for a client that is not reading them: a write
        // past this (beyond one reply) is refused and the client dropped.
        long long maxQueuedBytes = 64 * 1024;
        // Clients served at once. A client beyond them takes the place of
        // the one that has sent nothing for longest, if that has waited
        // for no answer for the host's idle time at least; otherwise it is
        // closed as it comes.
        int maxClients = 32;
    };

    struct TcpHandler {
        TcpHandler() = default;
        TcpHandler(std::function<void(IStream*)> h, std::function<void(const std::vector<IStream*>&)> t)
            : handler(std::move(h)), timerHandler(std::move(t))
        {
        }
        TcpHandler(std::function<void(IStream*)> h, std::function<void(const std::vector<IStream*>&)> t,
                   ClientLimits l)
            : handler(std::move(h)), timerHandler(std::move(t)), limits(l)
        {
        }
        // Called whenever the client has new data; never empty. It should
        // take every complete request that is buffered, or a bounded share
        // of them and leave the rest for a later call (readOnLater): bytes
        // it leaves otherwise are offered again only when more arrive.
        std::function<void(IStream*)> handler;
        // Called once a second with every open client, in connection order,
        // while there is at least one. May be empty.
        std::function<void(const std::vector<IStream*>&)> timerHandler;
        ClientLimits limits;
        // Made once a second on a request worker while there is a client
        // (never two at once); what it gives, if anything, is written to
        // every client open when it is ready. May be empty.
        AnswerWork tickMessage;
    };

    // The answer to one datagram, sent back to its sender; empty sends
    // nothing. The handler is called as each datagram arrives; a sender's
    // answers are sent in the order its datagrams came: while one is made
    // later, the answers to the next wait their turn (a few hundred; past
    // them a datagram's answer is dropped, what its request did at once
    // stays).
    using UdpHandler = std::function<Answer(const CBytes&)>;

    virtual ~INetServer() = default;

    // Both return at once; listening (binding) starts on the worker thread.
    // The id counts as working from the return until listening fails or the
    // server is removed. Ids are never reused.
    virtual TcpId addTcpServer(std::uint16_t port, TcpHandler handler) = 0;
    virtual UdpId addUdpServer(std::uint16_t port, UdpHandler handler) = 0;
    // Post the removal and return at once; an unknown id is ignored.
    virtual void removeTcpServer(TcpId id) = 0;
    virtual void removeUdpServer(UdpId id) = 0;
    virtual bool tcpWorking(TcpId id) const = 0;
    virtual bool udpWorking(UdpId id) const = 0;

    // Called on the worker thread after every change of the registered
    // servers: a server started listening or failed to, or was removed.
    CallbackList<void()> changed;
};

}  // namespace Telk
