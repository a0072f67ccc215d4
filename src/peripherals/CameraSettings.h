#pragma once

#include <QObject>
#include <memory>

#include "core/settings/IKVStore.h"
#include "core/values/Nullable.h"

namespace Telk {

// A sky camera's exposure time, ISO sensitivity and zoom, and the number of
// alignment points. This base stands for a camera that offers none of them:
// every getter answers -1 (not available) and every setter does nothing.
// The stored values ("skycam.exposure_time" 0.5 s, "skycam.iso" 3200,
// "skycam.points" 2; -1 for automatic) are read once and then cached.
class CameraSettings : public QObject {
    Q_OBJECT
    Q_PROPERTY(float exposureTime READ exposureTime NOTIFY changed)
    Q_PROPERTY(float minExposureTime READ minExposureTime NOTIFY changed)
    Q_PROPERTY(float maxExposureTime READ maxExposureTime NOTIFY changed)
    Q_PROPERTY(bool canSetExposureTime READ canSetExposureTime NOTIFY changed)
    Q_PROPERTY(float iso READ iso NOTIFY changed)
    Q_PROPERTY(float minIso READ minIso NOTIFY changed)
    Q_PROPERTY(float maxIso READ maxIso NOTIFY changed)
    Q_PROPERTY(bool canSetIso READ canSetIso NOTIFY changed)
    Q_PROPERTY(float zoom READ zoom NOTIFY changed)
    Q_PROPERTY(float minZoom READ minZoom NOTIFY changed)
    Q_PROPERTY(float maxZoom READ maxZoom NOTIFY changed)
    Q_PROPERTY(int focusMode READ focusMode NOTIFY changed)
    Q_PROPERTY(bool canSetZoom READ canSetZoom NOTIFY changed)
    Q_PROPERTY(int points READ points NOTIFY changed)
public:
    explicit CameraSettings(std::shared_ptr<IKVStore> store, QObject* parent = nullptr);
    ~CameraSettings() override;

    virtual float exposureTime() const { return -1; }
    virtual float minExposureTime() const { return -1; }
    virtual float maxExposureTime() const { return -1; }
    Q_INVOKABLE virtual void setExposureTime(float) {}
    virtual float iso() const { return -1; }
    virtual float minIso() const { return -1; }
    virtual float maxIso() const { return -1; }
    Q_INVOKABLE virtual void setIso(float) {}
    virtual float zoom() const { return -1; }
    virtual float minZoom() const { return -1; }
    virtual float maxZoom() const { return -1; }
    Q_INVOKABLE virtual void setZoom(float) {}
    virtual int focusMode() const { return -1; }
    Q_INVOKABLE virtual bool isFocusModeSupported(int) const { return false; }
    Q_INVOKABLE virtual void setFocusMode(int) {}
    virtual int points() const { return -1; }
    Q_INVOKABLE virtual void setPoints(int) {}

    // A value can be set when the camera reports a range for it.
    bool canSetExposureTime() const { return hasRange(minExposureTime(), maxExposureTime()); }
    bool canSetIso() const { return hasRange(minIso(), maxIso()); }
    bool canSetZoom() const { return hasRange(minZoom(), maxZoom()); }

signals:
    void changed();

protected:
    double storedExposureTime() const;
    void storeExposureTime(double seconds);
    double storedIso() const;
    void storeIso(double iso);
    int storedPoints() const;
    void storePoints(int points);

private:
    static bool hasRange(float min, float max) { return max > 0 && max > min; }

    std::shared_ptr<IKVStore> store_;
    mutable Nullable<double> exposureTime_;
    mutable Nullable<double> iso_;
    mutable Nullable<int> points_;
};

}  // namespace Telk
