/*
 * Wraps a central-role QLowEnergyController that is created with this object and as its child.
 * Each of Qt's five controller signals is forwarded unchanged to the interface signal of the same
 * name, and every call is passed straight through.
 */
#include "link/ble/QtBLEController.h"

#include "link/ble/QtBLEService.h"

#include <QLowEnergyController>

namespace Telk {

QtBLEController::QtBLEController(const QBluetoothDeviceInfo& device, QObject* parent)
    : IBLEController(parent), controller_(QLowEnergyController::createCentral(device, this))
{
    connect(controller_, &QLowEnergyController::connected, this, &IBLEController::connected);
    connect(controller_, &QLowEnergyController::disconnected, this, &IBLEController::disconnected);
    connect(controller_, &QLowEnergyController::errorOccurred, this, &IBLEController::errorOccurred);
    connect(controller_, &QLowEnergyController::serviceDiscovered, this, &IBLEController::serviceDiscovered);
    connect(controller_, &QLowEnergyController::discoveryFinished, this, &IBLEController::discoveryFinished);
}

QtBLEController::~QtBLEController()
{
    // The forwarded signals are cut first because the child controller is only deleted later, by
    // QObject's destructor, and anything it emitted then would reach an object already partly
    // destroyed.
    controller_->disconnect(this);
}

void QtBLEController::setRemoteAddressType(QLowEnergyController::RemoteAddressType type)
{
    controller_->setRemoteAddressType(type);
}

void QtBLEController::connectToDevice()
{
    controller_->connectToDevice();
}

void QtBLEController::disconnectFromDevice()
{
    controller_->disconnectFromDevice();
}

void QtBLEController::discoverServices()
{
    controller_->discoverServices();
}

std::unique_ptr<IBLEService> QtBLEController::createServiceObject(const QBluetoothUuid& uuid)
{
    // No parent: the service object must outlive a controller torn down on
    // disconnect; Qt then marks it invalid instead of deleting it.
    QLowEnergyService* service = controller_->createServiceObject(uuid, nullptr);
    // Qt gives null when the controller knows no service with this UUID.
    if (!service)
        return nullptr;
    return std::make_unique<QtBLEService>(service);
}

}  // namespace Telk
