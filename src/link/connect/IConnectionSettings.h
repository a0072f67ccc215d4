#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "link/connect/ConnectionType.h"
#include "link/connect/DualModeChoice.h"

namespace Telk {

// The user's choices for reaching the mount, each persisted under its own
// key. Read from connection and task threads, written from QML.
class IConnectionSettings : public QObject {
    Q_OBJECT
    Q_PROPERTY(Telk::DualModeChoice_::E dualModeChoice READ dualModeChoice WRITE setDualModeChoice NOTIFY valueChanged)
    Q_PROPERTY(bool connectAtLaunch READ connectAtLaunch WRITE setConnectAtLaunch NOTIFY valueChanged)
    Q_PROPERTY(Telk::ConnectionType_::E type READ type WRITE setType NOTIFY valueChanged)
    Q_PROPERTY(int readTimeoutMs_other READ readTimeoutMs_other WRITE setReadTimeoutMs_other NOTIFY valueChanged)
    Q_PROPERTY(int maxRetryCount READ maxRetryCount WRITE setMaxRetryCount NOTIFY valueChanged)
    Q_PROPERTY(bool searchIP READ searchIP WRITE setSearchIP NOTIFY valueChanged)
    Q_PROPERTY(QString fixedIP READ fixedIP_q WRITE setFixedIP_q NOTIFY valueChanged)
    Q_PROPERTY(bool serialPortSupported READ serialPortSupported CONSTANT)
    Q_PROPERTY(bool serialPortNeedsPortName READ serialPortNeedsPortName CONSTANT)
    Q_PROPERTY(QStringList foundSerialPorts READ foundSerialPorts_q NOTIFY foundSerialPortsChanged)
    Q_PROPERTY(QString serialPortName READ serialPortName_q WRITE setSerialPortName_q NOTIFY valueChanged)
    Q_PROPERTY(uint maxUpgradeBaud READ maxUpgradeBaud WRITE setMaxUpgradeBaud NOTIFY valueChanged)
    Q_PROPERTY(bool bleSupported READ bleSupported CONSTANT)
    Q_PROPERTY(int discoveryTimeoutMs_BLE READ discoveryTimeoutMs_BLE WRITE setDiscoveryTimeoutMs_BLE NOTIFY valueChanged)
    Q_PROPERTY(int readTimeoutMs_BLE READ readTimeoutMs_BLE WRITE setReadTimeoutMs_BLE NOTIFY valueChanged)
public:
    using QObject::QObject;
    ~IConnectionSettings() override = default;

    virtual DualModeChoice_::E dualModeChoice() = 0;
    virtual void setDualModeChoice(DualModeChoice_::E v) = 0;
    virtual bool connectAtLaunch() = 0;
    virtual void setConnectAtLaunch(bool v) = 0;
    // The stored kind of link; a stored BLE or Serial choice reads as UDP on
    // a build without that transport, a number that names no link as UDP.
    virtual ConnectionType_::E type() = 0;
    virtual void setType(ConnectionType_::E v) = 0;
    // Read time-out of serial and Wi-Fi exchanges, ms (key "cxn.resends").
    virtual int readTimeoutMs_other() = 0;
    virtual void setReadTimeoutMs_other(unsigned v) = 0;
    // Resends of an unanswered frame (key "cxn.timeoutms").
    virtual int maxRetryCount() = 0;
    virtual void setMaxRetryCount(unsigned v) = 0;
    virtual bool searchIP() = 0;
    virtual void setSearchIP(bool v) = 0;
    virtual std::string fixedIP() = 0;
    virtual void setFixedIP(const std::string& v) = 0;
    virtual bool serialPortSupported() = 0;
    virtual bool serialPortNeedsPortName() = 0;
    virtual std::vector<std::string> foundSerialPorts() = 0;
    Q_INVOKABLE virtual void detectSerialPorts() = 0;
    virtual std::string serialPortName() = 0;
    virtual void setSerialPortName(const std::string& v) = 0;
    virtual unsigned maxUpgradeBaud() = 0;
    virtual void setMaxUpgradeBaud(unsigned v) = 0;
    virtual bool bleSupported() = 0;
    virtual int discoveryTimeoutMs_BLE() = 0;
    virtual void setDiscoveryTimeoutMs_BLE(unsigned v) = 0;
    virtual int readTimeoutMs_BLE() = 0;
    virtual void setReadTimeoutMs_BLE(unsigned v) = 0;

    // The read time-out of exchanges on the chosen kind of link.
    int readTimeoutMsForType();
    // How long one send waits for its reply on the chosen kind of link: the
    // read time-out, over Bluetooth LE the transport's notification wait
    // made of it (a margin more).
    int sendWaitMsForType();
    // That wait over Bluetooth LE, from the Bluetooth LE read time-out as it
    // is now: the link reads it at each send, as whoever bounds a wait for
    // the link's sends does.
    int sendWaitMs_BLE();

    QString fixedIP_q() { return QString::fromStdString(fixedIP()); }
    void setFixedIP_q(const QString& v) { setFixedIP(v.toStdString()); }
    QString serialPortName_q() { return QString::fromStdString(serialPortName()); }
    void setSerialPortName_q(const QString& v) { setSerialPortName(v.toStdString()); }
    QStringList foundSerialPorts_q();

signals:
    void valueChanged();
    void foundSerialPortsChanged();
};

}  // namespace Telk
