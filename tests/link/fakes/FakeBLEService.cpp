/*
 * Stands in for a GATT service from a ServiceScript: its characteristics and descriptors live in
 * the script copy, indexed at construction, and the value getters and writes find them by those
 * indexes. Requests are recorded under lock_ for the observation getters, and answers such as the
 * end of detail discovery and onWrite come later through queued calls. A process-wide counter
 * follows how many services exist.
 */
#include "FakeBLEService.h"

#include <atomic>

namespace Telk::Fake {

namespace {
std::atomic<int> g_live{0};
}

FakeBLEService::FakeBLEService(ServiceScript script, QObject* parent)
    : IBLEService(parent), script_(std::move(script))
{
    // Indexes follow script order; e.g. the second characteristic's third descriptor gets
    // characteristicIndex 1 and index 2, which descriptorValue and writeDescriptor rely on.
    for (int i = 0; i < script_.characteristics.size(); ++i) {
        BLECharacteristic& c = script_.characteristics[i];
        c.index = i;
        for (int j = 0; j < c.descriptors.size(); ++j) {
            c.descriptors[j].characteristicIndex = i;
            c.descriptors[j].index = j;
        }
    }
    ++g_live;
}

FakeBLEService::~FakeBLEService()
{
    --g_live;
}

int FakeBLEService::liveCount()
{
    return g_live;
}

QBluetoothUuid FakeBLEService::serviceUuid() const
{
    return script_.uuid;
}

QString FakeBLEService::serviceName() const
{
    return script_.name;
}

QLowEnergyService::ServiceTypes FakeBLEService::type() const
{
    return script_.type;
}

QLowEnergyService::ServiceState FakeBLEService::state() const
{
    return state_;
}

void FakeBLEService::discoverDetails()
{
    {
        std::lock_guard<std::mutex> lock(lock_);
        ++discoverCalls_;
    }
    // Discovering is set inside this call; the final state follows on a later event-loop turn,
    // back to RemoteService when the script says discovery fails.
    setState(QLowEnergyService::RemoteServiceDiscovering);
    QMetaObject::invokeMethod(this, [this] {
        setState(script_.detailDiscoveryFails ? QLowEnergyService::RemoteService
                                              : QLowEnergyService::RemoteServiceDiscovered);
    }, Qt::QueuedConnection);
}

QList<BLECharacteristic> FakeBLEService::characteristics() const
{
    // Nothing is listed until detail discovery has succeeded.
    if (state_ != QLowEnergyService::RemoteServiceDiscovered)
        return {};
    std::lock_guard<std::mutex> lock(lock_);
    return script_.characteristics;
}

QByteArray FakeBLEService::characteristicValue(const BLECharacteristic& c) const
{
    std::lock_guard<std::mutex> lock(lock_);
    // QList::value gives a default characteristic for an index out of range, so a characteristic
    // not from this service reads as empty bytes.
    return script_.characteristics.value(c.index).value;
}

QByteArray FakeBLEService::descriptorValue(const BLEDescriptor& d) const
{
    std::lock_guard<std::mutex> lock(lock_);
    return script_.characteristics.value(d.characteristicIndex).descriptors.value(d.index).value;
}

void FakeBLEService::writeCharacteristic(const BLECharacteristic& c, const QByteArray& data,
                                         QLowEnergyService::WriteMode mode)
{
    {
        std::lock_guard<std::mutex> lock(lock_);
        writes_.append({c.uuid, data, mode});
    }
    // The handler runs on a later turn of this object's event loop, with copies of the
    // characteristic and data.
    if (script_.onWrite)
        QMetaObject::invokeMethod(this, [this, c, data] { script_.onWrite(*this, c, data); }, Qt::QueuedConnection);
}

void FakeBLEService::writeDescriptor(const BLEDescriptor& d, const QByteArray& data)
{
    std::lock_guard<std::mutex> lock(lock_);
    const QBluetoothUuid owner = script_.characteristics.value(d.characteristicIndex).uuid;
    // The write is recorded with the owning characteristic's UUID and also stored into the script,
    // so a later descriptorValue returns it.
    descriptorWrites_.append({owner, d.uuid, data});
    if (d.characteristicIndex < script_.characteristics.size()
        && d.index < script_.characteristics[d.characteristicIndex].descriptors.size())
        script_.characteristics[d.characteristicIndex].descriptors[d.index].value = data;
}

void FakeBLEService::readCharacteristic(const BLECharacteristic&)
{
    std::lock_guard<std::mutex> lock(lock_);
    // Only counted; no value or signal follows.
    ++characteristicReads_;
}

void FakeBLEService::readDescriptor(const BLEDescriptor&) {}

void FakeBLEService::setState(QLowEnergyService::ServiceState s)
{
    state_ = s;
    // Emitted even when the state does not change.
    emit stateChanged(s);
}

BLECharacteristic FakeBLEService::characteristic(quint16 uuid) const
{
    std::lock_guard<std::mutex> lock(lock_);
    for (const BLECharacteristic& c : script_.characteristics) {
        if (c.uuid == QBluetoothUuid(uuid))
            return c;
    }
    return {};
}

void FakeBLEService::notify(quint16 uuid, const QByteArray& value)
{
    // Lookup and store use separate lock scopes because characteristic() takes lock_ itself and
    // the mutex is not recursive; an unknown UUID still emits, with a default characteristic.
    BLECharacteristic c = characteristic(uuid);
    c.value = value;
    {
        std::lock_guard<std::mutex> lock(lock_);
        if (c.isValid())
            script_.characteristics[c.index].value = value;
    }
    emit characteristicChanged(c, value);
}

QList<FakeBLEService::Write> FakeBLEService::writes() const
{
    std::lock_guard<std::mutex> lock(lock_);
    return writes_;
}

QList<FakeBLEService::DescriptorWrite> FakeBLEService::descriptorWrites() const
{
    std::lock_guard<std::mutex> lock(lock_);
    return descriptorWrites_;
}

int FakeBLEService::discoverCalls() const
{
    std::lock_guard<std::mutex> lock(lock_);
    return discoverCalls_;
}

int FakeBLEService::characteristicReads() const
{
    std::lock_guard<std::mutex> lock(lock_);
    return characteristicReads_;
}

}  // namespace Telk::Fake
