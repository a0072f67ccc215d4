#include "link/ble/QtBLEScanner.h"

#include <QBluetoothDeviceDiscoveryAgent>

namespace Telk {

QtBLEScanner::QtBLEScanner(QObject* parent)
    : IBLEScanner(parent)
{
}

QtBLEScanner::~QtBLEScanner()
{
    if (!agent_)
        return;
    // A scan still running must not report into a half-destroyed object.
    agent_->disconnect(this);
    if (agent_->isActive())
        agent_->stop();
}

QBluetoothDeviceDiscoveryAgent* QtBLEScanner::agent()
{
    // Made at the first scan: making it looks for the adapter, which on a
    // machine without one only reports that there is none, and that belongs
    // to a search the user started, not to every start of the application.
    if (!agent_) {
        agent_ = new QBluetoothDeviceDiscoveryAgent(this);
        if (discoveryTimeoutMs_ >= 0)
            agent_->setLowEnergyDiscoveryTimeout(discoveryTimeoutMs_);
        connect(agent_, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this, &IBLEScanner::deviceDiscovered);
        connect(agent_, &QBluetoothDeviceDiscoveryAgent::finished, this, &IBLEScanner::finished);
        connect(agent_, &QBluetoothDeviceDiscoveryAgent::errorOccurred, this, &IBLEScanner::errorOccurred);
    }
    return agent_;
}

void QtBLEScanner::setLowEnergyDiscoveryTimeout(int ms)
{
    discoveryTimeoutMs_ = ms;
    if (agent_)
        agent_->setLowEnergyDiscoveryTimeout(ms);
}

void QtBLEScanner::start()
{
    agent()->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
}

void QtBLEScanner::stop()
{
    if (agent_)
        agent_->stop();
}

bool QtBLEScanner::isActive() const
{
    return agent_ && agent_->isActive();
}

QList<QBluetoothDeviceInfo> QtBLEScanner::discoveredDevices() const
{
    return agent_ ? agent_->discoveredDevices() : QList<QBluetoothDeviceInfo>();
}

}  // namespace Telk
