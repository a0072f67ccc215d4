#pragma once

#include "FakeBLEPeripheral.h"
#include "link/ble/IBLEService.h"

#include <QList>

#include <mutex>

namespace Telk::Fake {

// A scripted GATT service. Requests may come from any thread (as the real
// one allows); they are recorded at once and answered on the service's own
// thread through its event loop, like Qt's asynchronous stack.
class FakeBLEService : public IBLEService {
    Q_OBJECT
public:
    struct Write {
        QBluetoothUuid uuid;
        QByteArray data;
        QLowEnergyService::WriteMode mode;
    };
    struct DescriptorWrite {
        QBluetoothUuid characteristicUuid;
        QBluetoothUuid descriptorUuid;
        QByteArray data;
    };

    explicit FakeBLEService(ServiceScript script, QObject* parent = nullptr);
    ~FakeBLEService() override;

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

    // Script side (service's thread).
    void setState(QLowEnergyService::ServiceState s);
    // Emits a notification of the characteristic with this 16-bit UUID.
    void notify(quint16 uuid, const QByteArray& value);
    BLECharacteristic characteristic(quint16 uuid) const;

    // Observations (any thread).
    QList<Write> writes() const;
    QList<DescriptorWrite> descriptorWrites() const;
    int discoverCalls() const;
    int characteristicReads() const;
    static int liveCount();

private:
    ServiceScript script_;
    QLowEnergyService::ServiceState state_ = QLowEnergyService::RemoteService;
    mutable std::mutex lock_;
    QList<Write> writes_;
    QList<DescriptorWrite> descriptorWrites_;
    int discoverCalls_ = 0;
    int characteristicReads_ = 0;
};

}  // namespace Telk::Fake
