#include "link/ble/QtBLEScanner.h"

#include <QBluetoothDeviceDiscoveryAgent>

namespace Telk {

QtBLEScanner::QtBLEScanner(QObject* parent)
    : IBLEScanner(parent), agent_(new QBluetoothDeviceDiscoveryAgent(this))
{
    connect(agent_, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this, &IBLEScanner::deviceDiscovered);
    connect(agent_, &QBluetoothDeviceDiscoveryAgent::finished, this, &IBLEScanner::finished);
    connect(agent_, &QBluetoothDeviceDiscoveryAgent::errorOccurred, this, &IBLEScanner::errorOccurred);
}

QtBLEScanner::~QtBLEScanner()
{
    // A scan still running must not report into a half-destroyed object.
    agent_->disconnect(this);
    if (agent_->isActive())
        agent_->stop();
}

void QtBLEScanner::setLowEnergyDiscoveryTimeout(int ms)
{
    agent_->setLowEnergyDiscoveryTimeout(ms);
}

void QtBLEScanner::start()
{
    agent_->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
}

void QtBLEScanner::stop()
{
    agent_->stop();
}

bool QtBLEScanner::isActive() const
{
    return agent_->isActive();
}

QList<QBluetoothDeviceInfo> QtBLEScanner::discoveredDevices() const
{
    return agent_->discoveredDevices();
}

}  // namespace Telk
