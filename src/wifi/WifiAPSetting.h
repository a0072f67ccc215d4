#pragma once

#include <QObject>
#include <QString>
#include <string>

#include "wifi/WifiSec.h"

namespace Telk {

// The module's access point: its network name, password, radio channel and
// security. Texts are UTF-8 inside and QString on the QML side.
struct WifiAPSetting {
    Q_GADGET
    Q_PROPERTY(QString ssid READ qmlSsid WRITE setQmlSsid)
    Q_PROPERTY(QString pass READ qmlPass WRITE setQmlPass)
    Q_PROPERTY(int channel MEMBER channel)
    Q_PROPERTY(Telk::WifiSec_::E wifiSec MEMBER wifiSec)

public:
    std::string ssid;
    std::string pass;
    int channel = 6;
    WifiSec_::E wifiSec = WifiSec_::Open;

    bool operator==(const WifiAPSetting& o) const
    {
        return ssid == o.ssid && pass == o.pass && channel == o.channel && wifiSec == o.wifiSec;
    }
    bool operator!=(const WifiAPSetting& o) const { return !(*this == o); }

    QString qmlSsid() const { return QString::fromStdString(ssid); }
    void setQmlSsid(const QString& v) { ssid = v.toStdString(); }
    QString qmlPass() const { return QString::fromStdString(pass); }
    void setQmlPass(const QString& v) { pass = v.toStdString(); }
};

}  // namespace Telk

Q_DECLARE_METATYPE(Telk::WifiAPSetting)
