/*
 * Plays one PeripheralScript. Connect, disconnect and service discovery answer through queued
 * calls, so their signals arrive after the call returns, while remoteDisconnect and raiseError
 * emit at once. Service objects it makes are tracked here and in the backend, and a process-wide
 * counter follows how many controllers exist.
 */
#include "FakeBLEController.h"

#include "FakeBLEBackend.h"

#include <atomic>

namespace Telk::Fake {

namespace {
std::atomic<int> g_live{0};
}

FakeBLEController::FakeBLEController(PeripheralScript script, FakeBLEBackend* backend, QObject* parent)
    : IBLEController(parent), script_(std::move(script)), backend_(backend)
{
    ++g_live;
}

FakeBLEController::~FakeBLEController()
{
    --g_live;
}

int FakeBLEController::liveCount()
{
    return g_live;
}

void FakeBLEController::setRemoteAddressType(QLowEnergyController::RemoteAddressType type)
{
    addressType_ = type;
}

void FakeBLEController::connectToDevice()
{
    ++connectCalls_;
    // Queued: connected or the scripted error is emitted on a later event-loop turn.
    QMetaObject::invokeMethod(this, [this] {
        if (script_.connectFails) {
            emit errorOccurred(script_.connectError);
            return;
        }
        connected_ = true;
        emit connected();
    }, Qt::QueuedConnection);
}

void FakeBLEController::disconnectFromDevice()
{
    ++disconnectCalls_;
    // Every call is counted, but disconnected is only emitted for a link that is up.
    if (!connected_)
        return;
    connected_ = false;
    QMetaObject::invokeMethod(this, [this] { emit disconnected(); }, Qt::QueuedConnection);
}

void FakeBLEController::discoverServices()
{
    QMetaObject::invokeMethod(this, [this] {
        for (const ServiceScript& s : script_.services)
            emit serviceDiscovered(s.uuid);
        if (!script_.serviceDiscoveryNeverEnds)
            emit discoveryFinished();
    }, Qt::QueuedConnection);
}

std::unique_ptr<IBLEService> FakeBLEController::createServiceObject(const QBluetoothUuid& uuid)
{
    for (const ServiceScript& s : script_.services) {
        if (s.uuid == uuid) {
            auto service = std::make_unique<FakeBLEService>(s);
            made_.append(service.get());
            backend_->services.append(service.get());
            return service;
        }
    }
    // A UUID that is not in the script yields null.
    return nullptr;
}

void FakeBLEController::remoteDisconnect()
{
    connected_ = false;
    // Services turn invalid before disconnected is emitted, so its handlers already see them dead.
    for (const QPointer<FakeBLEService>& s : made_) {
        if (s)
            s->setState(QLowEnergyService::InvalidService);
    }
    emit disconnected();
}

void FakeBLEController::raiseError(QLowEnergyController::Error error)
{
    emit errorOccurred(error);
}

}  // namespace Telk::Fake
