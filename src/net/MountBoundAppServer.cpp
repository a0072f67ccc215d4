#include "net/MountBoundAppServer.h"

#include <exception>

#include "core/log/MzLog.h"
#include "mount/connect/IMountConnection.h"

namespace Telk {

MountBoundAppServer::MountBoundAppServer(std::shared_ptr<IMountConnection> mountConnection,
                                         std::shared_ptr<INetServer> netServer, std::shared_ptr<IKVStore> store,
                                         std::string portKey, quint16 defaultPort, long long maxRequestBytes)
    : mountConnection_(std::move(mountConnection)),
      netServer_(std::move(netServer)),
      maxRequestBytes_(maxRequestBytes),
      life_(std::make_shared<Life>()),
      port_(std::move(store), std::move(portKey), defaultPort)
{
    life_->self = this;
    const std::shared_ptr<Life> life = life_;
    changedHandle_ = netServer_->changed.append([life] {
        std::lock_guard<std::mutex> lock(life->controlMutex);
        if (life->self)
            emit life->self->valueChanged();
    });
}

void MountBoundAppServer::followMountConnection()
{
    const std::shared_ptr<Life> life = life_;
    std::lock_guard<std::mutex> lock(life->controlMutex);
    if (!life->self || mountChangedHandle_ != 0)
        return;
    mountChangedHandle_ = mountConnection_->mountChangedListeners.append([life] {
        std::lock_guard<std::mutex> lock(life->controlMutex);
        MountBoundAppServer* self = life->self;
        if (!self)
            return;
        if (self->mountConnection_->connected())
            self->startServer();
        else
            self->stopServer();
        emit self->valueChanged();
    });
    if (mountConnection_->connected()) {
        startServer();
        emit valueChanged();
    }
}

MountBoundAppServer::~MountBoundAppServer() { endService(); }

void MountBoundAppServer::endService()
{
    {
        std::lock_guard<std::mutex> handlerLock(life_->handlerMutex);
        std::lock_guard<std::mutex> controlLock(life_->controlMutex);
        if (!life_->self)
            return;
        life_->self = nullptr;
    }
    stopServer();
    netServer_->changed.remove(changedHandle_);
    mountConnection_->mountChangedListeners.remove(mountChangedHandle_);
}

AppServerState_::E MountBoundAppServer::state()
{
    std::lock_guard<std::mutex> lock(stateMutex_);
    if (!started_)
        return AppServerState_::MountNotConnected;
    return netServer_->tcpWorking(tcpId_) ? AppServerState_::Working : AppServerState_::NotWorking;
}

quint16 MountBoundAppServer::listeningPort()
{
    std::lock_guard<std::mutex> lock(stateMutex_);
    return port_.get();
}

void MountBoundAppServer::setListeningPort(quint16 port)
{
    {
        std::lock_guard<std::mutex> lock(stateMutex_);
        if (!port_.set(port))
            return;
    }
    stopServer();
    if (mountConnection_->connected())
        startServer();
    emit valueChanged();
}

void MountBoundAppServer::startServer()
{
    std::lock_guard<std::mutex> lock(stateMutex_);
    if (started_)
        return;
    tcpId_ = netServer_->addTcpServer(port_.get(), makeHandler());
    started_ = true;
}

void MountBoundAppServer::stopServer()
{
    std::lock_guard<std::mutex> lock(stateMutex_);
    if (!started_)
        return;
    netServer_->removeTcpServer(tcpId_);
    started_ = false;
}

void MountBoundAppServer::onTick(const std::vector<INetServer::IStream*>&, IMount&) {}

INetServer::TcpHandler MountBoundAppServer::makeHandler()
{
    // Runs fn with the server and the mount as they are now, unless the
    // server is gone or no mount is connected. A mount whose controller
    // does not answer is served as none: nothing read from it would be
    // live, and every read would hold this thread for the link's time-outs.
    // Nothing a client sends may end or stall the server thread: a failure
    // is logged and dropped.
    auto serve = [](const std::shared_ptr<Life>& life, const auto& fn) {
        std::lock_guard<std::mutex> lock(life->handlerMutex);
        MountBoundAppServer* self = life->self;
        if (!self)
            return false;
        const std::shared_ptr<IMount> mount = self->mountConnection_->mountShared();
        if (!mount || !mount->controllerAnswering())
            return false;
        try {
            fn(*self, *mount);
        } catch (const std::exception& e) {
            MzLog("%s: request failed: %s", self->metaObject()->className(), e.what());
        }
        return true;
    };
    const std::shared_ptr<Life> life = life_;
    INetServer::TcpHandler h;
    h.limits.maxRequestBytes = maxRequestBytes_;
    h.handler = [life, serve](INetServer::IStream* stream) {
        // Requests that came while no mount was there (or it did not
        // answer) are not kept for later.
        if (!serve(life, [stream](MountBoundAppServer& self, IMount& mount) { self.onData(stream, mount); }))
            stream->skip(stream->bytesAvailable());
    };
    if (hasTicks()) {
        h.timerHandler = [life, serve](const std::vector<INetServer::IStream*>& streams) {
            serve(life, [&streams](MountBoundAppServer& self, IMount& mount) { self.onTick(streams, mount); });
        };
    }
    return h;
}

}  // namespace Telk
