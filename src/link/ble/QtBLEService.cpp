/*
 * Adapts one QLowEnergyService so that a worker thread can drive it: requests are resolved and
 * issued on this object's thread, and value look-ups read two hashes kept under valuesLock_
 * instead of calling Qt. The hashes are filled from Qt's values when detail discovery ends and are
 * updated by read, write and change signals. Characteristics and descriptors are named by their
 * positions in Qt's lists and checked against their UUIDs before use, so a stale handle is dropped
 * rather than reaching another attribute.
 */
#include "link/ble/QtBLEService.h"

#include "core/threads/QThreadPoster.h"

namespace Telk {

QtBLEService::QtBLEService(QLowEnergyService* service, QObject* parent)
    : IBLEService(parent), service_(service)
{
    // Values are copied into the hashes before stateChanged goes out, so a listener reacting to
    // RemoteServiceDiscovered already finds them through characteristicValue.
    connect(service, &QLowEnergyService::stateChanged, this, [this](QLowEnergyService::ServiceState s) {
        if (s == QLowEnergyService::RemoteServiceDiscovered)
            refreshAllValues();
        emit stateChanged(s);
    });
    // A change is stored before it is emitted, so a reader woken by the signal sees the new value;
    // a characteristic missing from Qt's list is neither stored nor emitted.
    connect(service, &QLowEnergyService::characteristicChanged, this,
            [this](const QLowEnergyCharacteristic& c, const QByteArray& value) {
                storeCharacteristicValue(c, value);
                const int i = indexOf(c);
                if (i >= 0)
                    emit characteristicChanged(toBLE(c, i), value);
            });
    // Read and write confirmations only update the stored values; they emit nothing.
    connect(service, &QLowEnergyService::characteristicRead, this, &QtBLEService::storeCharacteristicValue);
    connect(service, &QLowEnergyService::characteristicWritten, this, &QtBLEService::storeCharacteristicValue);
    connect(service, &QLowEnergyService::descriptorRead, this, &QtBLEService::storeDescriptorValue);
    connect(service, &QLowEnergyService::descriptorWritten, this, &QtBLEService::storeDescriptorValue);
}

QtBLEService::~QtBLEService()
{
    // Cuts Qt's signals to this object before service_ deletes the service after this body, so
    // nothing emitted then reaches the lambdas above.
    service_->disconnect(this);
}

QBluetoothUuid QtBLEService::serviceUuid() const
{
    return service_->serviceUuid();
}

QString QtBLEService::serviceName() const
{
    return service_->serviceName();
}

QLowEnergyService::ServiceTypes QtBLEService::type() const
{
    return service_->type();
}

QLowEnergyService::ServiceState QtBLEService::state() const
{
    return service_->state();
}

void QtBLEService::discoverDetails()
{
    service_->discoverDetails(QLowEnergyService::FullDiscovery);
}

QList<BLECharacteristic> QtBLEService::characteristics() const
{
    QList<BLECharacteristic> out;
    // Each characteristic's position in Qt's list becomes its index, which is how the other
    // methods find it again.
    const QList<QLowEnergyCharacteristic> list = service_->characteristics();
    for (int i = 0; i < list.size(); ++i)
        out.append(toBLE(list.at(i), i));
    return out;
}

QByteArray QtBLEService::characteristicValue(const BLECharacteristic& c) const
{
    std::lock_guard<std::mutex> lock(valuesLock_);
    // QHash::value gives an empty array for an index that was never stored, which is the
    // interface's answer for an unknown characteristic.
    return characteristicValues_.value(c.index);
}

QByteArray QtBLEService::descriptorValue(const BLEDescriptor& d) const
{
    std::lock_guard<std::mutex> lock(valuesLock_);
    return descriptorValues_.value(descriptorKey(d.characteristicIndex, d.index));
}

void QtBLEService::writeCharacteristic(const BLECharacteristic& c, const QByteArray& data,
                                       QLowEnergyService::WriteMode mode)
{
    // The handle, data and mode are captured by copy because the call may run later on another
    // thread; a handle that no longer resolves turns the request into a silent no-op.
    runOnOwnThread([this, c, data, mode] {
        const QLowEnergyCharacteristic qc = qtCharacteristic(c);
        if (qc.isValid())
            service_->writeCharacteristic(qc, data, mode);
    });
}

void QtBLEService::writeDescriptor(const BLEDescriptor& d, const QByteArray& data)
{
    runOnOwnThread([this, d, data] {
        const QLowEnergyDescriptor qd = qtDescriptor(d);
        if (qd.isValid())
            service_->writeDescriptor(qd, data);
    });
}

void QtBLEService::readCharacteristic(const BLECharacteristic& c)
{
    runOnOwnThread([this, c] {
        const QLowEnergyCharacteristic qc = qtCharacteristic(c);
        if (qc.isValid())
            service_->readCharacteristic(qc);
    });
}

void QtBLEService::readDescriptor(const BLEDescriptor& d)
{
    runOnOwnThread([this, d] {
        const QLowEnergyDescriptor qd = qtDescriptor(d);
        if (qd.isValid())
            service_->readDescriptor(qd);
    });
}

void QtBLEService::runOnOwnThread(std::function<void()> f)
{
    // Queued calls keep their order, so frames written by one worker thread
    // reach the stack in the order they were written.
    QThreadPoster::runOrPost(this, std::move(f));
}

QLowEnergyCharacteristic QtBLEService::qtCharacteristic(const BLECharacteristic& c) const
{
    if (!c.isValid())
        return {};
    const QList<QLowEnergyCharacteristic> list = service_->characteristics();
    // The UUID check catches a handle whose position now names another characteristic; for
    // example, index 2 against a list of two gives an invalid characteristic.
    if (c.index >= list.size() || list.at(c.index).uuid() != c.uuid)
        return {};
    return list.at(c.index);
}

QLowEnergyDescriptor QtBLEService::qtDescriptor(const BLEDescriptor& d) const
{
    if (!d.isValid())
        return {};
    const QList<QLowEnergyCharacteristic> list = service_->characteristics();
    if (d.characteristicIndex >= list.size())
        return {};
    const QList<QLowEnergyDescriptor> descriptors = list.at(d.characteristicIndex).descriptors();
    // Only the descriptor's UUID is compared, not the UUID of the characteristic holding it.
    if (d.index >= descriptors.size() || descriptors.at(d.index).uuid() != d.uuid)
        return {};
    return descriptors.at(d.index);
}

int QtBLEService::indexOf(const QLowEnergyCharacteristic& c) const
{
    // QList::indexOf uses QLowEnergyCharacteristic's equality and yields -1 when the
    // characteristic is not in the service's current list.
    return int(service_->characteristics().indexOf(c));
}

BLECharacteristic QtBLEService::toBLE(const QLowEnergyCharacteristic& c, int index) const
{
    BLECharacteristic out;
    out.uuid = c.uuid();
    out.name = c.name();
    out.properties = c.properties();
    out.value = c.value();
    out.index = index;
    const QList<QLowEnergyDescriptor> descriptors = c.descriptors();
    for (int j = 0; j < descriptors.size(); ++j) {
        const QLowEnergyDescriptor& d = descriptors.at(j);
        // Each descriptor carries its characteristic's index and its own position, the pair that
        // qtDescriptor and descriptorKey resolve.
        out.descriptors.append(BLEDescriptor{d.uuid(), d.name(), d.value(), index, j});
    }
    return out;
}

void QtBLEService::refreshAllValues()
{
    // Qt's list is fetched before the lock is taken, so the lock covers only the hash updates;
    // both hashes are cleared first so nothing from an earlier discovery remains.
    const QList<QLowEnergyCharacteristic> list = service_->characteristics();
    std::lock_guard<std::mutex> lock(valuesLock_);
    characteristicValues_.clear();
    descriptorValues_.clear();
    for (int i = 0; i < list.size(); ++i) {
        characteristicValues_.insert(i, list.at(i).value());
        const QList<QLowEnergyDescriptor> descriptors = list.at(i).descriptors();
        for (int j = 0; j < descriptors.size(); ++j)
            descriptorValues_.insert(descriptorKey(i, j), descriptors.at(j).value());
    }
}

void QtBLEService::storeCharacteristicValue(const QLowEnergyCharacteristic& c, const QByteArray& value)
{
    const int i = indexOf(c);
    if (i < 0)
        return;
    std::lock_guard<std::mutex> lock(valuesLock_);
    characteristicValues_.insert(i, value);
}

void QtBLEService::storeDescriptorValue(const QLowEnergyDescriptor& d, const QByteArray& value)
{
    const QList<QLowEnergyCharacteristic> list = service_->characteristics();
    for (int i = 0; i < list.size(); ++i) {
        // The first characteristic whose descriptor list holds d wins; a descriptor found nowhere
        // is dropped.
        const int j = int(list.at(i).descriptors().indexOf(d));
        if (j >= 0) {
            std::lock_guard<std::mutex> lock(valuesLock_);
            descriptorValues_.insert(descriptorKey(i, j), value);
            return;
        }
    }
}

quint32 QtBLEService::descriptorKey(int characteristicIndex, int index)
{
    // Packs the characteristic index into the upper 16 bits and the descriptor index into the
    // lower 16: (1, 2) gives 0x00010002, which is 65538.
    return (quint32(characteristicIndex) << 16) | quint32(index & 0xffff);
}

}  // namespace Telk
