#pragma once

#include <QObject>
#include <QString>
#include <string>

namespace Telk {

// The module's station: the network it joins, that network's password and
// its fixed address (empty: the address comes from DHCP). The module never
// reports the password, so a setting read back has it empty.
struct WifiSTASetting {
    Q_GADGET
    Q_PROPERTY(QString ssid READ qmlSsid WRITE setQmlSsid)
    Q_PROPERTY(QString pass READ qmlPass WRITE setQmlPass)
    Q_PROPERTY(QString fixedIp READ qmlFixedIp WRITE setQmlFixedIp)

public:
    std::string ssid;
    std::string pass;
    std::string fixedIp;

    bool operator==(const WifiSTASetting& o) const
    {
        return ssid == o.ssid && pass == o.pass && fixedIp == o.fixedIp;
    }
    bool operator!=(const WifiSTASetting& o) const { return !(*this == o); }

    QString qmlSsid() const { return QString::fromStdString(ssid); }
    void setQmlSsid(const QString& v) { ssid = v.toStdString(); }
    QString qmlPass() const { return QString::fromStdString(pass); }
    void setQmlPass(const QString& v) { pass = v.toStdString(); }
    QString qmlFixedIp() const { return QString::fromStdString(fixedIp); }
    void setQmlFixedIp(const QString& v) { fixedIp = v.toStdString(); }
};

}  // namespace Telk

Q_DECLARE_METATYPE(Telk::WifiSTASetting)
