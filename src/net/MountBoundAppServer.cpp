#include "net/MountBoundAppServer.h"

#include <exception>

#include "core/log/MzLog.h"
#include "mount/connect/IMountConnection.h"
#include "net/ControllerWait.h"

namespace Telk {

MountBoundAppServer::MountBoundAppServer(std::shared_ptr<IMountConnection> mountConnection,
                                         std::shared_ptr<INetServer> netServer, std::shared_ptr<IKVStore> store,
                                         std::string portKey, quint16 defaultPort, long long maxRequestBytes)
    : mountConnection_(std::move(mountConnection)),
      netServer_(std::move(netServer)),
      maxRequestBytes_(maxRequestBytes),
      life_(std::make_shared<Life>(this)),
      port_(std::move(store), std::move(portKey), defaultPort)
{
    const std::shared_ptr<Life> life = life_;
    changedHandle_ = netServer_->changed.append([life] {
        std::lock_guard<std::mutex> lock(life->controlMutex);
        if (life->ended)
            return;
        if (const auto self = life->uses.use())
            emit self->valueChanged();
    });
}

void MountBoundAppServer::followMountConnection()
{
    const std::shared_ptr<Life> life = life_;
    std::lock_guard<std::mutex> lock(life->controlMutex);
    if (life->ended || mountChangedHandle_ != 0)
        return;
    mountChangedHandle_ = mountConnection_->mountChangedListeners.append([life] {
        std::lock_guard<std::mutex> lock(life->controlMutex);
        if (life->ended)
            return;
        const auto self = life->uses.use();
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
        // From here the listeners do nothing; they take this lock, so none
        // still starts the server once it is released.
        std::lock_guard<std::mutex> controlLock(life_->controlMutex);
        if (life_->ended)
            return;
        life_->ended = true;
    }
    // Calls that wait for the controller give up; those that talk to it end
    // with their exchange. No lock is held meanwhile: a listener on the
    // server thread never waits for it.
    life_->uses.end();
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

std::string MountBoundAppServer::tickMessage(IMount&) { return {}; }

INetServer::AnswerWork MountBoundAppServer::answerWhenControllerAnswers(std::shared_ptr<IMount> mount,
                                                                       std::function<std::string(IMount&)> answer)
{
    const std::shared_ptr<Life> life = life_;
    return [life, mount = std::move(mount), answer = std::move(answer)](ICancellable& cancel) -> std::string {
        const auto self = life->uses.use();
        if (!self)
            return {};
        const ControllerWait wait(cancel, &life->uses.closing());
        if (!wait.await(*mount))
            return {};
        return self->answerNow(*mount, answer);
    };
}

INetServer::AnswerWork MountBoundAppServer::answerInTurn(std::shared_ptr<IMount> mount,
                                                        std::function<std::string(IMount&)> answer)
{
    const std::shared_ptr<Life> life = life_;
    return [life, mount = std::move(mount), answer = std::move(answer)](ICancellable&) -> std::string {
        const auto self = life->uses.use();
        if (!self || mount->controllerGone())
            return {};
        return self->answerNow(*mount, answer);
    };
}

std::string MountBoundAppServer::answerNow(IMount& mount, const std::function<std::string(IMount&)>& answer)
{
    // The request goes unanswered; the ones after it are served.
    try {
        return answer(mount);
    } catch (const std::exception& e) {
        MzLog("%s: request failed: %s", metaObject()->className(), e.what());
    } catch (...) {
        MzLog("%s: request failed with an unknown exception", metaObject()->className());
    }
    return {};
}

INetServer::TcpHandler MountBoundAppServer::makeHandler()
{
    const std::shared_ptr<Life> life = life_;
    INetServer::TcpHandler h;
    h.limits.maxRequestBytes = maxRequestBytes_;
    // The server as it is now and the mount, unless the server is gone, no
    // mount is connected or its controller was found silent (a controller
    // that only pauses is waited for where a request needs it). Requests
    // that came meanwhile are not kept for later. Nothing a client sends
    // may end or stall the server thread: a failure is logged and dropped.
    h.handler = [life](INetServer::IStream* stream) {
        const auto self = life->uses.use();
        const std::shared_ptr<IMount> mount = self ? self->mountConnection_->mountShared() : nullptr;
        if (!mount || mount->controllerGone()) {
            stream->skip(stream->bytesAvailable());
            return;
        }
        try {
            self->onData(stream, mount);
        } catch (const std::exception& e) {
            MzLog("%s: request failed: %s", self->metaObject()->className(), e.what());
        } catch (...) {
            MzLog("%s: request failed with an unknown exception", self->metaObject()->className());
        }
    };
    if (hasTicks()) {
        // No message while the controller does not answer: a position
        // would not be live.
        h.tickMessage = [life](ICancellable&) -> std::string {
            const auto self = life->uses.use();
            const std::shared_ptr<IMount> mount = self ? self->mountConnection_->mountShared() : nullptr;
            if (!mount || mount->controllerGone() || !mount->controllerAnswering())
                return {};
            try {
                return self->tickMessage(*mount);
            } catch (const std::exception& e) {
                MzLog("%s: tick failed: %s", self->metaObject()->className(), e.what());
            } catch (...) {
                MzLog("%s: tick failed with an unknown exception", self->metaObject()->className());
            }
            return {};
        };
    }
    return h;
}

}  // namespace Telk
