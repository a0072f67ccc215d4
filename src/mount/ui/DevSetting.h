#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>

#include "link/device/ITelkDevice.h"
#include "pointing/model/ConnectedObjContainer.h"

namespace Telk {

// How long (ms) the camera auto-alignment waits for tracking to settle
// before it takes a picture. 15000 at start; not kept beyond the run.
extern std::atomic<std::uint64_t> Global_autoAlign_trackingStableMs;

// Developer settings for the developer page ("inj_devSetting"): tuning
// values of the mount's tasks, and what the connected device reports about
// its speed compensation. Nothing is persisted. Main thread; the mount's
// tasks read the values on their own threads.
class DevSetting : public QObject {
    Q_OBJECT
    Q_PROPERTY(unsigned long autoAlign_trackingStableMs READ autoAlign_trackingStableMs NOTIFY valueChanged)
public:
    explicit DevSetting(std::shared_ptr<ConnectedObjContainer<ITelkDevice>> device = nullptr,
                        QObject* parent = nullptr);

    unsigned long autoAlign_trackingStableMs() const;
    // Stores the value as given and announces it, also when unchanged.
    Q_INVOKABLE void setAutoAlign_trackingStableMs(unsigned long ms);
    // The connected device's account of its speed-compensation precision;
    // empty while no device is connected.
    Q_INVOKABLE QString speedFineAdjustmentPrecision_debugString() const;

signals:
    void valueChanged();

private:
    std::shared_ptr<ConnectedObjContainer<ITelkDevice>> device_;
};

}  // namespace Telk
