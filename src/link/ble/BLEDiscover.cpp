/*
 * Scans for Bluetooth LE devices through a scanner made by the backend. startScan empties the
 * device list and starts the scanner. deviceScanFinished then turns the scanner's Low Energy
 * results into BLEDeviceInfo objects that share the backend. lock_ guards devices_ for readers on
 * other threads, while the time-out, poll limit and active flag are atomics. Results are posted
 * through QThreadPoster.
 */
#include "link/ble/BLEDiscover.h"

#include "core/threads/QThreadPoster.h"
#include "link/ble/QtBLEBackend.h"
#include "link/connect/SharedQObject.h"

namespace Telk {

BLEDiscover::BLEDiscover(int discoverTimeoutMs, unsigned int notifyPollLimit, QObject* parent)
    : BLEDiscover(makeQtBLEBackend(), discoverTimeoutMs, notifyPollLimit, parent)
{
}

BLEDiscover::BLEDiscover(std::shared_ptr<IBLEBackend> backend, int discoverTimeoutMs,
                         unsigned int notifyPollLimit, QObject* parent)
    : QObject(parent),
      backend_(std::move(backend)),
      agent_(adoptSharedQObject(backend_->makeScanner().release())),
      notifyPollLimit_(notifyPollLimit),
      discoverTimeoutMs_(discoverTimeoutMs)
{
    // Registered by name so scanError can carry this enum over queued connections between threads.
    qRegisterMetaType<QBluetoothDeviceDiscoveryAgent::Error>("QBluetoothDeviceDiscoveryAgent::Error");
    agent_->setLowEnergyDiscoveryTimeout(discoverTimeoutMs);
    connect(this, &BLEDiscover::triggerStarScan, this, &BLEDiscover::startScan);
    connect(this, &BLEDiscover::triggerEnableBluetooth, this, &BLEDiscover::enableBluetooth);
    connect(agent_.get(), &IBLEScanner::deviceDiscovered, this, &BLEDiscover::deviceDiscovered);
    connect(agent_.get(), &IBLEScanner::errorOccurred, this, &BLEDiscover::deviceScanError);
    connect(agent_.get(), &IBLEScanner::finished, this, &BLEDiscover::deviceScanFinished);
}

BLEDiscover::~BLEDiscover()
{
    disconnect(this, &BLEDiscover::triggerStarScan, this, &BLEDiscover::startScan);
    disconnect(this, &BLEDiscover::triggerEnableBluetooth, this, &BLEDiscover::enableBluetooth);
    // All scanner signals to this object are cut before anything is released, so no late result
    // reaches an object being destroyed.
    agent_->disconnect(this);
    QList<std::shared_ptr<BLEDeviceInfo>> dropped;
    {
        std::lock_guard<std::mutex> lock(lock_);
        // Devices are moved out under lock_ and destroyed once it is free, so their destructors,
        // which disconnect controllers, never run while the lock is held.
        dropped.swap(devices_);
    }
    dropped.clear();
    agent_.reset();
}

void BLEDiscover::setDiscoverTimeout(int ms)
{
    discoverTimeoutMs_ = ms;
}

void BLEDiscover::setNotifyMaxError(unsigned int pollLimit)
{
    notifyPollLimit_ = pollLimit;
}

bool BLEDiscover::isActive() const
{
    return active_;
}

QList<std::shared_ptr<BLEDeviceInfo>> BLEDiscover::getDevices() const
{
    std::lock_guard<std::mutex> lock(lock_);
    return devices_;
}

std::shared_ptr<BLEDeviceInfo> BLEDiscover::getDevice(int index) const
{
    std::lock_guard<std::mutex> lock(lock_);
    if (index < 0 || index >= devices_.size())
        return nullptr;
    return devices_.at(index);
}

void BLEDiscover::startScan()
{
    QList<std::shared_ptr<BLEDeviceInfo>> dropped;
    {
        std::lock_guard<std::mutex> lock(lock_);
        dropped.swap(devices_);
    }
    dropped.clear();
    // The scanner is touched only on its own thread: a time-out set from a
    // worker thread is applied here.
    agent_->setLowEnergyDiscoveryTimeout(discoverTimeoutMs_);
    agent_->start();
    // A scan that cannot start reports its error inside start().
    active_ = agent_->isActive();
}

void BLEDiscover::deviceDiscovered(const QBluetoothDeviceInfo&)
{
    // Devices are taken once, when the scan ends.
}

void BLEDiscover::deviceScanFinished()
{
    {
        std::lock_guard<std::mutex> lock(lock_);
        // Read once so every device of this scan gets the same limit, even if setNotifyMaxError
        // runs meanwhile.
        const unsigned int pollLimit = notifyPollLimit_;
        for (const QBluetoothDeviceInfo& info : agent_->discoveredDevices()) {
            // Classic-only devices are dropped, and a device reporting both configurations is
            // kept.
            if (info.coreConfigurations().testFlag(QBluetoothDeviceInfo::LowEnergyCoreConfiguration))
                devices_.append(makeSharedQObject<BLEDeviceInfo>(info, pollLimit, backend_));
        }
        agent_->stop();
    }
    // Cleared before the signal is posted, so a listener reacting to scanFinished already sees
    // isActive false.
    active_ = false;
    QThreadPoster::post(this, [this] { emit scanFinished(); });
}

void BLEDiscover::deviceScanError(QBluetoothDeviceDiscoveryAgent::Error error)
{
    active_ = false;
    QThreadPoster::post(this, [this, error] { emit scanError(error); });
}

// The requested state is ignored, and bluetoothStateChanged is posted whatever was asked.
void BLEDiscover::enableBluetooth(bool)
{
    // Switching the radio is left to the platform; only the answer is due.
    QThreadPoster::post(this, [this] { emit bluetoothStateChanged(); });
}

}  // namespace Telk
