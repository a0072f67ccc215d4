#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>

#include "link/connect/DeviceSetupFinishedData.h"

namespace Telk {

// One way of reaching the mount: searches, opens or simulates a link,
// builds its stack and hands it to the handler. Work runs on worker threads;
// progress arrives through statusChanged with untranslated English texts.
class IConnectableHelper : public QObject {
    Q_OBJECT
public:
    using DeviceListFilter = std::function<bool(unsigned char modelCode)>;
    using SetupHandler = std::function<void(DeviceSetupFinishedData)>;

    using QObject::QObject;
    ~IConnectableHelper() override = default;

    // The devices of the last search: a null QVariant when there is no
    // list, else a QVariantList of IConnectableSearchResult.
    virtual QVariant devicesList() = 0;
    virtual void startConnect() = 0;
    virtual void selectDevice(int index) = 0;
    // Devices whose model code the filter rejects are left out; an empty
    // filter keeps all.
    virtual void setDeviceListFilter(DeviceListFilter filter) = 0;
    virtual void setHandler(SetupHandler handler) = 0;
    // Only the facade uses it.
    virtual void setEmulatorEnabled(bool enabled) = 0;

signals:
    void statusChanged(bool busy, QString status, QString statusDetail);
    void devicesListChanged();
    // The line hung up while the helper set the link up (a serial line
    // whose far end closed): the attempt ended, statusChanged told "Cannot
    // Connect" just before, and the controller is out of reach.
    void lineHungUp();
};

}  // namespace Telk
