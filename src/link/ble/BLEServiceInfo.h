#pragma once

#include <chrono>

#include "link/ble/BLECharacteristic.h"
#include "link/ble/BLECharacteristicInfo.h"
#include "link/ble/BLEDescriptor.h"
#include "link/ble/IBLEService.h"

#include <QBluetoothUuid>
#include <QByteArray>
#include <QList>
#include <QLowEnergyService>
#include <QObject>
#include <QString>
#include <QUuid>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <mutex>

namespace Telk {

// One service of a connected device: discovers its characteristics, turns on
// notifications, and queues every notification for a blocking read.
//
// Threads: the object and its service live on the thread that made them
// (Bluetooth callbacks arrive there). writeCharacteristic, readCharacteristic
// and clearBuffer may be called from the link's worker thread. Signals are
// emitted later from the object's own event loop, never inside a Bluetooth
// callback, with the state already updated.
class BLEServiceInfo : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString serviceName READ getName CONSTANT)
    Q_PROPERTY(QString serviceUuid READ getUuid CONSTANT)
    Q_PROPERTY(QString serviceType READ getType CONSTANT)
public:
    // Length of one notification poll; a read waits poll limit x this.
    static constexpr int NOTIFY_TIMEOUT_MS = 10;
    // Margin the connection adds to its read time-out to get the poll limit.
    static constexpr int NOTIFY_MIN_NOTIFY_COUNT = 500;
    // Notifications kept per characteristic while nobody reads; beyond this
    // the oldest go, so a chattering peer cannot fill memory.
    static constexpr std::size_t MAX_QUEUED_NOTIFICATIONS = 1024;

    // pollLimit: number of NOTIFY_TIMEOUT_MS polls a notification read
    // waits; 0 counts as 1.
    BLEServiceInfo(std::unique_ptr<IBLEService> service, unsigned int pollLimit, QObject* parent = nullptr);
    ~BLEServiceInfo() override;

    IBLEService* getService() const;
    QString getName() const;
    QString getUuid() const;
    QString getType() const;
    unsigned int getPollLimit() const;
    // Filled when detail discovery finishes, in the service's order.
    QList<std::shared_ptr<BLECharacteristicInfo>> getCharacteristics() const;

    // False for an invalid or non-writable characteristic; else issues the
    // write (without response when the characteristic allows it) and returns
    // true without waiting for its outcome.
    bool writeCharacteristic(const BLECharacteristic& c, const QByteArray& data);
    bool writeDescriptor(const BLEDescriptor& d, const QByteArray& data);
    // A readable characteristic: requests a read and returns the value known
    // now. A notifying one: the oldest notification not yet read, waiting up
    // to the poll limit for one; empty when none came. Every notification is
    // returned once, in arrival order.
    QByteArray readCharacteristic(const BLECharacteristic& c);
    // The same with the wait for a notification set by the caller.
    QByteArray readCharacteristic(const BLECharacteristic& c, std::chrono::milliseconds wait);
    QByteArray readDescriptor(const BLEDescriptor& d);
    // Forget the notifications not yet read, of one or of all characteristics.
    void clearBuffer(const BLECharacteristic& c);
    void clearBuffer();

signals:
    void triggerDiscoverDetail();
    void discoverDetailFinished();

public slots:
    void serviceDetailsDiscovered(QLowEnergyService::ServiceState state);
    void discoverDetail();
    void characteristicChanged(const Telk::BLECharacteristic& info, const QByteArray& value);

private:
    void finishDetail();
    void emitDiscoverDetailFinishedLater();

    std::unique_ptr<IBLEService> service_;
    mutable std::mutex characteristicsLock_;
    QList<std::shared_ptr<BLECharacteristicInfo>> characteristics_;
    mutable std::mutex notificationLock_;
    std::condition_variable notificationArrived_;
    std::map<QUuid, std::deque<QByteArray>> notifications_;
    const unsigned int pollLimit_;
    // A detail discovery asked for and not yet answered: Qt state changes
    // outside one (a later disconnect) finish nothing.
    bool detailPending_ = false;
};

}  // namespace Telk
