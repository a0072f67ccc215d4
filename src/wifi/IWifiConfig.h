#pragma once

#include <QObject>
#include <QVariant>

#include "core/values/Nullable.h"
#include "wifi/WMFailure.h"
#include "wifi/WMWriteResult.h"
#include "wifi/WifiAPSetting.h"
#include "wifi/WifiSTASetting.h"
#include "wifi/WifiSetting.h"

namespace Telk {

// The Wi-Fi configuration as the page sees it: the module's current
// setting, the result of the last write, and the requests that read and
// write the module in the background. stateChanged() may come from a worker
// thread; the properties may be read from any thread.
class IWifiConfig : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    Q_PROPERTY(bool hasCurrentSetting READ hasCurrentSetting NOTIFY stateChanged)
    Q_PROPERTY(QVariant currentSetting READ qmlCurrentSetting NOTIFY stateChanged)
    Q_PROPERTY(QVariant lastWriteResult READ qmlLastWriteResult NOTIFY stateChanged)
    // Why the last read or write failed: {step: a WMFailStep value,
    // answered: bool}, undefined after one that succeeded.
    Q_PROPERTY(QVariant lastFailure READ qmlLastFailure NOTIFY stateChanged)

public:
    using QObject::QObject;
    ~IWifiConfig() override = default;

    // A module read or write is running.
    virtual bool busy() const = 0;
    virtual Nullable<WifiSetting> currentSetting() const = 0;
    virtual Nullable<WMWriteResult> lastWriteResult() const = 0;
    virtual Nullable<WMFailure> lastFailure() const = 0;

    // Reads the module unless a write result is being shown.
    Q_INVOKABLE virtual void enterPage() = 0;
    // Brings a station-only module into both modes and reads it again, so
    // that its access point can be read and edited.
    Q_INVOKABLE virtual void writeWifiBothAndReadAsync() = 0;
    Q_INVOKABLE virtual void writeAsync(Telk::WifiSetting settings) = 0;
    // After a write: resumes or retries an unfinished one, else clears the
    // result and reads the module.
    Q_INVOKABLE virtual void proceedNextAsync() = 0;

    Q_INVOKABLE Telk::WifiSetting newWifiSetting() const { return {}; }
    Q_INVOKABLE Telk::WifiAPSetting newWifiAPSetting() const { return {}; }
    Q_INVOKABLE Telk::WifiSTASetting newWifiSTASetting() const { return {}; }

    bool hasCurrentSetting() const { return currentSetting().hasValue(); }
    QVariant qmlCurrentSetting() const;
    QVariant qmlLastWriteResult() const;
    QVariant qmlLastFailure() const;

signals:
    void stateChanged();
};

}  // namespace Telk
