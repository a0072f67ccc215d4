#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "core/settings/IKVStore.h"
#include "core/threads/CallbackList.h"
#include "net/IAppServer.h"
#include "net/INetServer.h"
#include "net/ServerLife.h"
#include "net/StoredPort.h"

namespace Telk {

class IMount;
class IMountConnection;

// An app-protocol server that listens only while a mount is connected: it
// starts when the connection gets a mount and stops (dropping its clients)
// when the mount goes. Its port is kept in the settings.
//
// It follows the connection only from followMountConnection() on, once the
// object is whole: create() builds a server that way. (Started from the
// base constructor, it would register the base's handlers, without the
// deriving class's once-a-second one.)
//
// The handlers run on the network server's thread and never wait there:
// what needs the motor controller is answered off it (answerWhenControllerAnswers),
// after the controller's pause if it pauses. Each call takes the mount for
// its own length, so a mount that disconnects meanwhile stays valid until
// the call returns; a handler that finds no mount, or one whose controller
// was found silent, does nothing (what a client sent then is dropped). A
// class deriving from this one calls endService() first thing in its
// destructor, so that no call reaches a half-destroyed object.
class MountBoundAppServer : public IAppServer {
    Q_OBJECT
public:
    ~MountBoundAppServer() override;

    // Builds a server and has it follow the mount connection.
    template <typename Server, typename... Args>
    static std::shared_ptr<Server> create(Args&&... args)
    {
        auto server = std::make_shared<Server>(std::forward<Args>(args)...);
        server->followMountConnection();
        return server;
    }
    // From now on listens while the connection has a mount, starting at
    // once if it has one. Later calls do nothing.
    void followMountConnection();

    // MountNotConnected while not started, else whether the host listens.
    AppServerState_::E state() override;
    quint16 listeningPort() override;
    // A new port is stored; a running server moves to it.
    void setListeningPort(quint16 port) override;

    void startServer();
    void stopServer();

protected:
    // maxRequestBytes: the longest request of the protocol (see
    // INetServer::ClientLimits).
    MountBoundAppServer(std::shared_ptr<IMountConnection> mountConnection, std::shared_ptr<INetServer> netServer,
                        std::shared_ptr<IKVStore> store, std::string portKey, quint16 defaultPort,
                        long long maxRequestBytes);

    // Called on the server thread with the current mount (never null).
    virtual void onData(INetServer::IStream* stream, const std::shared_ptr<IMount>& mount) = 0;
    // The once-a-second message to every client, made off the server thread
    // while the controller answers; empty sends nothing. Only registered
    // when hasTicks().
    virtual std::string tickMessage(IMount& mount);
    virtual bool hasTicks() const { return false; }

    // Work for IStream::answerLater: `answer` runs off the server thread
    // with the mount once its controller answers (during a pause it waits,
    // and reads made in it find a live reading); nothing is answered when
    // the controller was found silent or the server ends meanwhile.
    INetServer::AnswerWork answerWhenControllerAnswers(std::shared_ptr<IMount> mount,
                                                       std::function<std::string(IMount&)> answer);
    // Work for IStream::answerInTurn: `answer` runs on the server thread
    // once the client's earlier answers are out, with the mount, unless its
    // controller was found silent or the server ends meanwhile. It must not
    // wait.
    INetServer::AnswerWork answerInTurn(std::shared_ptr<IMount> mount, std::function<std::string(IMount&)> answer);
    // Runs `answer` now; what it throws is logged and answered with nothing.
    std::string answerNow(IMount& mount, const std::function<std::string(IMount&)>& answer);

    // Waits for running calls, keeps later ones out and unregisters.
    void endService();

    const std::shared_ptr<IMountConnection> mountConnection_;

private:
    // What the calls and subscriptions share with the server: the calls
    // (handlers, answers made off the server thread) hold a use while they
    // run, the notifications hold the lock, so that a mount change never
    // waits for a request being answered.
    struct Life {
        explicit Life(MountBoundAppServer* server) : uses(server) {}
        ServerLife<MountBoundAppServer> uses;
        std::mutex controlMutex;
        bool ended = false;
    };
    INetServer::TcpHandler makeHandler();

    const std::shared_ptr<INetServer> netServer_;
    const long long maxRequestBytes_;
    const std::shared_ptr<Life> life_;
    CallbackList<void()>::Handle changedHandle_ = 0;
    CallbackList<void()>::Handle mountChangedHandle_ = 0;

    // Start and stop come from the connecting thread, the port from the
    // pages' thread.
    std::mutex stateMutex_;
    StoredPort port_;
    INetServer::TcpId tcpId_ = 0;
    bool started_ = false;
};

}  // namespace Telk
