/*
 * Reports the backend's scan devices through queued calls, one per device, then a queued end
 * event. Each start takes a new scan id that the queued calls compare, so stop, finishNow or a new
 * start turn the calls of an earlier scan into no-ops.
 */
#include "FakeBLEScanner.h"

#include "FakeBLEBackend.h"

namespace Telk::Fake {

FakeBLEScanner::FakeBLEScanner(FakeBLEBackend* backend, QObject* parent)
    : IBLEScanner(parent), backend_(backend)
{
}

void FakeBLEScanner::setLowEnergyDiscoveryTimeout(int ms)
{
    timeoutMs_ = ms;
}

void FakeBLEScanner::start()
{
    ++starts_;
    found_.clear();
    active_ = true;
    // Example: start (id 1), stop, start (id 2): events queued by the first scan see 1 != 2 and do
    // nothing.
    const int id = ++scanId_;
    if (backend_->scanErrorInsideStart) {
        active_ = false;
        // Emitted before start returns; without a scripted error the error is InputOutputError.
        emit errorOccurred(backend_->scanError.value_or(QBluetoothDeviceDiscoveryAgent::InputOutputError));
        return;
    }
    const QList<QBluetoothDeviceInfo> devices = backend_->scanDevices;
    for (const QBluetoothDeviceInfo& d : devices) {
        QMetaObject::invokeMethod(this, [this, id, d] {
            if (id != scanId_ || !active_)
                return;
            found_.append(d);
            emit deviceDiscovered(d);
        }, Qt::QueuedConnection);
    }
    if (backend_->scanNeverEnds)
        return;
    QMetaObject::invokeMethod(this, [this, id] {
        if (id != scanId_ || !active_)
            return;
        active_ = false;
        if (backend_->scanError)
            emit errorOccurred(*backend_->scanError);
        else
            emit finished();
    }, Qt::QueuedConnection);
}

void FakeBLEScanner::finishNow()
{
    // Every scripted device counts as found at once.
    found_ = backend_->scanDevices;
    active_ = false;
    ++scanId_;
    emit finished();
}

void FakeBLEScanner::stop()
{
    ++stops_;
    active_ = false;
}

bool FakeBLEScanner::isActive() const
{
    return active_;
}

QList<QBluetoothDeviceInfo> FakeBLEScanner::discoveredDevices() const
{
    return found_;
}

}  // namespace Telk::Fake
