#pragma once

#include <QObject>
#include <atomic>

namespace Telk {

// How long (ms) the camera auto-alignment waits for tracking to settle
// before it takes a picture. 15000 at start.
extern std::atomic<int> Global_autoAlign_trackingStableMs;

// Developer settings for the developer page (not persisted).
class DevSetting : public QObject {
    Q_OBJECT
    Q_PROPERTY(int autoAlign_trackingStableMs READ autoAlign_trackingStableMs WRITE setAutoAlign_trackingStableMs
                   NOTIFY autoAlign_trackingStableMsChanged)
public:
    using QObject::QObject;

    int autoAlign_trackingStableMs() const { return Global_autoAlign_trackingStableMs.load(); }
    void setAutoAlign_trackingStableMs(int ms);

signals:
    void autoAlign_trackingStableMsChanged();
};

}  // namespace Telk
