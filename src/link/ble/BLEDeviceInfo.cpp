/*
 * Manages the link to one scanned device. connectDevice makes a controller from the backend, wires
 * its signals and connects. Once connected, services are discovered, and each reported UUID
 * becomes a BLEServiceInfo under servicesLock_. The end of discovery, errors and losses are
 * re-posted through QThreadPoster. controller_ owns the raw controller, and disconnectDevice gives
 * it up.
 */
#include "link/ble/BLEDeviceInfo.h"

#include "core/threads/QThreadPoster.h"
#include "link/ble/QtBLEBackend.h"
#include "link/connect/SharedQObject.h"

namespace Telk {

BLEDeviceInfo::BLEDeviceInfo(const QBluetoothDeviceInfo& device, unsigned int pollLimit, QObject* parent)
    : BLEDeviceInfo(device, pollLimit, makeQtBLEBackend(), parent)
{
}

BLEDeviceInfo::BLEDeviceInfo(const QBluetoothDeviceInfo& device, unsigned int pollLimit,
                             std::shared_ptr<IBLEBackend> backend, QObject* parent)
    : QObject(parent), device_(device), backend_(std::move(backend)), pollLimit_(pollLimit)
{
    // These use the default connection type, so a trigger emitted from another thread is queued
    // and the slot runs on this object's thread.
    connect(this, &BLEDeviceInfo::triggerConnect, this, &BLEDeviceInfo::connectDevice);
    connect(this, &BLEDeviceInfo::triggerDisconnect, this, &BLEDeviceInfo::disconnectDevice);
}

BLEDeviceInfo::~BLEDeviceInfo()
{
    disconnect(this, &BLEDeviceInfo::triggerConnect, this, &BLEDeviceInfo::connectDevice);
    disconnect(this, &BLEDeviceInfo::triggerDisconnect, this, &BLEDeviceInfo::disconnectDevice);
    disconnectDevice();
}

QString BLEDeviceInfo::getName() const
{
    return device_.name();
}

QString BLEDeviceInfo::getAddress() const
{
    if (!device_.deviceUuid().isNull())
        return device_.deviceUuid().toString();
    return device_.address().toString();
}

QBluetoothDeviceInfo BLEDeviceInfo::getDevice() const
{
    return device_;
}

IBLEController* BLEDeviceInfo::getController() const
{
    return controller_;
}

QList<std::shared_ptr<BLEServiceInfo>> BLEDeviceInfo::getServices() const
{
    std::lock_guard<std::mutex> lock(servicesLock_);
    return services_;
}

unsigned int BLEDeviceInfo::getPollLimit() const
{
    return pollLimit_;
}

void BLEDeviceInfo::connectDevice(bool isRandomAddress)
{
    // Releasing first means a second connect on a live device replaces the controller and services
    // instead of leaving the old controller behind.
    disconnectDevice();  // at most one controller per device
    controller_ = backend_->makeController(device_).release();
    connect(controller_, &IBLEController::connected, this, &BLEDeviceInfo::deviceConnected);
    connect(controller_, &IBLEController::errorOccurred, this, &BLEDeviceInfo::errorReceived);
    connect(controller_, &IBLEController::disconnected, this, &BLEDeviceInfo::deviceDisconnected);
    connect(controller_, &IBLEController::serviceDiscovered, this, &BLEDeviceInfo::addLowEnergyService);
    connect(controller_, &IBLEController::discoveryFinished, this, &BLEDeviceInfo::serviceScanDone);
    controller_->setRemoteAddressType(isRandomAddress ? QLowEnergyController::RandomAddress
                                                      : QLowEnergyController::PublicAddress);
    controller_->connectToDevice();
}

void BLEDeviceInfo::disconnectDevice()
{
    QList<std::shared_ptr<BLEServiceInfo>> dropped;
    {
        std::lock_guard<std::mutex> lock(servicesLock_);
        // The services are swapped out under the lock and destroyed after it is freed, so their
        // destructors never run while getServices or addLowEnergyService holds servicesLock_.
        dropped.swap(services_);
    }
    dropped.clear();
    if (!controller_)
        return;
    IBLEController* controller = controller_;
    // controller_ is cleared and the controller's signals to this object are cut before
    // disconnectFromDevice. Nothing that call emits reaches deviceDisconnected, so a disconnect
    // asked for here reports nothing.
    controller_ = nullptr;
    controller->disconnect(this);
    controller->disconnectFromDevice();
    // Possibly inside one of the controller's own signals: delete it later.
    controller->deleteLater();
}

void BLEDeviceInfo::addLowEnergyService(const QBluetoothUuid& uuid)
{
    std::lock_guard<std::mutex> lock(servicesLock_);
    // A service UUID that arrives after disconnectDevice finds no controller and is dropped. A
    // null service object from the controller is skipped.
    if (!controller_)
        return;
    std::unique_ptr<IBLEService> service = controller_->createServiceObject(uuid);
    if (service)
        services_.append(makeSharedQObject<BLEServiceInfo>(std::move(service), pollLimit_));
}

void BLEDeviceInfo::serviceScanDone()
{
    QThreadPoster::post(this, [this] { emit scanFinished(); });
}

void BLEDeviceInfo::deviceConnected()
{
    if (controller_)
        controller_->discoverServices();
}

void BLEDeviceInfo::deviceDisconnected()
{
    // Controller and services are released before the posted disconnected, so a listener that
    // reconnects starts from an empty state.
    disconnectDevice();
    QThreadPoster::post(this, [this] { emit disconnected(); });
}

void BLEDeviceInfo::errorReceived(QLowEnergyController::Error error)
{
    QThreadPoster::post(this, [this, error] { emit scanError(error); });
}

}  // namespace Telk
