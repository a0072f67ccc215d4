/*
 * Declares the QLowEnergyService wrapper. The private members map the interface's index-based
 * handles to Qt's objects and keep the value copies that are answered to other threads.
 */
#pragma once

#include "link/ble/IBLEService.h"

#include <QHash>
#include <QLowEnergyCharacteristic>
#include <QLowEnergyDescriptor>

#include <functional>
#include <memory>
#include <mutex>

namespace Telk {

// IBLEService over a QLowEnergyService (owned). Qt's service is not
// thread-safe: requests from other threads are carried over to this object's
// thread, and values are answered from a copy kept under a lock, refreshed
// from Qt's signals.
class QtBLEService : public IBLEService {
    Q_OBJECT
public:
    explicit QtBLEService(QLowEnergyService* service, QObject* parent = nullptr);
    ~QtBLEService() override;

    QBluetoothUuid serviceUuid() const override;
    QString serviceName() const override;
    QLowEnergyService::ServiceTypes type() const override;
    QLowEnergyService::ServiceState state() const override;
    void discoverDetails() override;
    QList<BLECharacteristic> characteristics() const override;
    QByteArray characteristicValue(const BLECharacteristic& c) const override;
    QByteArray descriptorValue(const BLEDescriptor& d) const override;
    void writeCharacteristic(const BLECharacteristic& c, const QByteArray& data,
                             QLowEnergyService::WriteMode mode) override;
    void writeDescriptor(const BLEDescriptor& d, const QByteArray& data) override;
    void readCharacteristic(const BLECharacteristic& c) override;
    void readDescriptor(const BLEDescriptor& d) override;

private:
    // Hands f to QThreadPoster::runOrPost with this object as the target; every read and write
    // request goes through it.
    void runOnOwnThread(std::function<void()> f);
    QLowEnergyCharacteristic qtCharacteristic(const BLECharacteristic& c) const;
    QLowEnergyDescriptor qtDescriptor(const BLEDescriptor& d) const;
    int indexOf(const QLowEnergyCharacteristic& c) const;
    BLECharacteristic toBLE(const QLowEnergyCharacteristic& c, int index) const;
    void refreshAllValues();
    void storeCharacteristicValue(const QLowEnergyCharacteristic& c, const QByteArray& value);
    void storeDescriptorValue(const QLowEnergyDescriptor& d, const QByteArray& value);
    // Static because the key depends only on the two indexes.
    static quint32 descriptorKey(int characteristicIndex, int index);

    // Deleted with this object, after the destructor has disconnected its signals.
    std::unique_ptr<QLowEnergyService> service_;
    // Mutable so that the const value look-ups can lock it; it guards only the two hashes.
    mutable std::mutex valuesLock_;
    // Value per characteristic index, as stored from Qt's signals.
    QHash<int, QByteArray> characteristicValues_;
    // Value per descriptorKey of characteristic index and descriptor index.
    QHash<quint32, QByteArray> descriptorValues_;
};

}  // namespace Telk
