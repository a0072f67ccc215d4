/*
 * Wraps one GATT service. discoverDetail asks for the details, and once the service reports them
 * finishDetail lists the characteristics. It switches on notification or indication where a 0x2902
 * descriptor exists, then posts discoverDetailFinished. Notifications queue per characteristic
 * UUID under notificationLock_, and readCharacteristic on another thread waits on
 * notificationArrived_ for the next one.
 */
#include "link/ble/BLEServiceInfo.h"

#include "core/threads/QThreadPoster.h"
#include "link/ble/BLEText.h"
#include "link/connect/SharedQObject.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace Telk {

BLEServiceInfo::BLEServiceInfo(std::unique_ptr<IBLEService> service, unsigned int pollLimit, QObject* parent)
    : QObject(parent), service_(std::move(service)), pollLimit_(std::max(1u, pollLimit))
{
    connect(this, &BLEServiceInfo::triggerDiscoverDetail, this, &BLEServiceInfo::discoverDetail);
    connect(service_.get(), &IBLEService::stateChanged, this, &BLEServiceInfo::serviceDetailsDiscovered);
    connect(service_.get(), &IBLEService::characteristicChanged, this, &BLEServiceInfo::characteristicChanged);
}

BLEServiceInfo::~BLEServiceInfo()
{
    disconnect(this, &BLEServiceInfo::triggerDiscoverDetail, this, &BLEServiceInfo::discoverDetail);
    service_->disconnect(this);
    // release() gives up the unique_ptr, so the service is deleted through DeleteOnOwnThread and
    // not by this destructor.
    DeleteOnOwnThread()(service_.release());
    {
        std::lock_guard<std::mutex> lock(characteristicsLock_);
        characteristics_.clear();
    }
    clearBuffer();
}

IBLEService* BLEServiceInfo::getService() const
{
    return service_.get();
}

QString BLEServiceInfo::getName() const
{
    return service_->serviceName();
}

QString BLEServiceInfo::getUuid() const
{
    return bleUuidText(service_->serviceUuid());
}

QString BLEServiceInfo::getType() const
{
    const QLowEnergyService::ServiceTypes t = service_->type();
    QString text = t.testFlag(QLowEnergyService::PrimaryService) ? QStringLiteral("primary")
                                                                 : QStringLiteral("secondary");
    if (t.testFlag(QLowEnergyService::IncludedService))
        text += QStringLiteral(" included");
    // For example, a primary service that is also included reads "<primary included>", and one
    // with neither flag reads "<secondary>".
    return QLatin1Char('<') + text + QLatin1Char('>');
}

unsigned int BLEServiceInfo::getPollLimit() const
{
    return pollLimit_;
}

QList<std::shared_ptr<BLECharacteristicInfo>> BLEServiceInfo::getCharacteristics() const
{
    std::lock_guard<std::mutex> lock(characteristicsLock_);
    return characteristics_;
}

bool BLEServiceInfo::writeCharacteristic(const BLECharacteristic& c, const QByteArray& data)
{
    using P = QLowEnergyCharacteristic;
    if (!c.isValid() || !(c.has(P::Write) || c.has(P::WriteNoResponse) || c.has(P::WriteSigned)))
        return false;
    // WriteNoResponse wins when several write properties are set. Otherwise, including signed-only
    // characteristics, a response is requested. true means the write was issued, not acknowledged.
    const auto mode = c.has(P::WriteNoResponse) ? QLowEnergyService::WriteWithoutResponse
                                                : QLowEnergyService::WriteWithResponse;
    service_->writeCharacteristic(c, data, mode);
    return true;
}

bool BLEServiceInfo::writeDescriptor(const BLEDescriptor& d, const QByteArray& data)
{
    if (!d.isValid())
        return false;
    service_->writeDescriptor(d, data);
    return true;
}

QByteArray BLEServiceInfo::readCharacteristic(const BLECharacteristic& c)
{
    // For example, pollLimit_ 5 waits 5 × NOTIFY_TIMEOUT_MS. The product is widened to 64 bits so
    // it cannot overflow unsigned.
    return readCharacteristic(c, std::chrono::milliseconds(std::uint64_t(pollLimit_) * NOTIFY_TIMEOUT_MS));
}

QByteArray BLEServiceInfo::readCharacteristic(const BLECharacteristic& c, std::chrono::milliseconds wait)
{
    using P = QLowEnergyCharacteristic;
    if (!c.isValid() || !(c.has(P::Read) || c.has(P::Notify) || c.has(P::Indicate)))
        return {};
    // Readable characteristics bypass the wait entirely, so the wait applies only to notify- or
    // indicate-only ones. The result is whatever characteristicValue holds after the read request.
    if (c.has(P::Read)) {
        service_->readCharacteristic(c);
        return service_->characteristicValue(c);
    }

    // Wait on the condition rather than in fixed sleeps: a reply is taken as
    // soon as it lands; the lock is free while waiting.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    std::unique_lock<std::mutex> lock(notificationLock_);
    const auto queued = [&] {
        const auto it = notifications_.find(c.uuid);
        return it != notifications_.end() && !it->second.empty();
    };
    // wait_until rechecks queued on each wakeup, so spurious wakeups and notifications for other
    // characteristics do not end the wait. false means the deadline passed with nothing queued.
    if (!notificationArrived_.wait_until(lock, deadline, queued))
        return {};
    auto it = notifications_.find(c.uuid);
    // Oldest first, one notification per call, so a reply split over three notifications takes
    // three reads. An emptied queue is erased from the map.
    QByteArray value = std::move(it->second.front());
    it->second.pop_front();
    if (it->second.empty())
        notifications_.erase(it);
    return value;
}

QByteArray BLEServiceInfo::readDescriptor(const BLEDescriptor& d)
{
    if (!d.isValid())
        return {};
    service_->readDescriptor(d);
    return service_->descriptorValue(d);
}

void BLEServiceInfo::clearBuffer(const BLECharacteristic& c)
{
    std::lock_guard<std::mutex> lock(notificationLock_);
    notifications_.erase(c.uuid);
}

void BLEServiceInfo::clearBuffer()
{
    std::lock_guard<std::mutex> lock(notificationLock_);
    notifications_.clear();
}

void BLEServiceInfo::characteristicChanged(const BLECharacteristic& info, const QByteArray& value)
{
    // Every notification with bytes is kept: a reply may come split over
    // several, and the reader needs all of them in order. One without bytes
    // carries nothing; queued, it would read like a wait that timed out.
    if (value.isEmpty())
        return;
    {
        std::lock_guard<std::mutex> lock(notificationLock_);
        std::deque<QByteArray>& queue = notifications_[info.uuid];
        queue.push_back(value);
        // At most MAX_QUEUED_NOTIFICATIONS are kept per characteristic, and once that is exceeded
        // the oldest is dropped.
        while (queue.size() > MAX_QUEUED_NOTIFICATIONS)
            queue.pop_front();
    }
    // Notified after the lock is released. notify_all is used because readers waiting on different
    // characteristics share one condition.
    notificationArrived_.notify_all();
}

void BLEServiceInfo::discoverDetail()
{
    {
        std::lock_guard<std::mutex> lock(characteristicsLock_);
        characteristics_.clear();
    }
    // Set first because serviceDetailsDiscovered ignores state changes unless a request is
    // pending.
    detailPending_ = true;
    switch (service_->state()) {
    case QLowEnergyService::RemoteService:
        service_->discoverDetails();
        break;
    case QLowEnergyService::RemoteServiceDiscovering:
        // One discovery is already under way; its end finishes this request.
        break;
    // Any other state, such as details already discovered, finishes at once from what the service
    // holds.
    default:
        finishDetail();
        break;
    }
}

void BLEServiceInfo::serviceDetailsDiscovered(QLowEnergyService::ServiceState state)
{
    if (!detailPending_)
        return;
    switch (state) {
    case QLowEnergyService::RemoteServiceDiscovering:
        break;
    case QLowEnergyService::RemoteServiceDiscovered:
        finishDetail();
        break;
    default:
        // Discovery failed or the link went: finish with no characteristics,
        // so whoever waits is not left hanging.
        detailPending_ = false;
        emitDiscoverDetailFinishedLater();
        break;
    }
}

void BLEServiceInfo::finishDetail()
{
    using P = QLowEnergyCharacteristic;
    detailPending_ = false;
    {
        std::lock_guard<std::mutex> lock(characteristicsLock_);
        characteristics_.clear();
        for (const BLECharacteristic& c : service_->characteristics()) {
            // When both properties are set, the Notify value is written. A characteristic without
            // a 0x2902 descriptor is still listed, with nothing written.
            if (c.has(P::Notify) || c.has(P::Indicate)) {
                const auto cccd = std::find_if(c.descriptors.begin(), c.descriptors.end(),
                                               [](const BLEDescriptor& d) { return d.type() == 0x2902; });
                if (cccd != c.descriptors.end())
                    writeDescriptor(*cccd, c.has(P::Notify) ? QByteArray::fromHex("0100")
                                                            : QByteArray::fromHex("0200"));
            }
            characteristics_.append(makeSharedQObject<BLECharacteristicInfo>(c));
        }
    }
    // Posted instead of emitted, so the signal never fires inside the service's stateChanged
    // callback.
    emitDiscoverDetailFinishedLater();
}

void BLEServiceInfo::emitDiscoverDetailFinishedLater()
{
    QThreadPoster::post(this, [this] { emit discoverDetailFinished(); });
}

}  // namespace Telk
