#pragma once

#include <QObject>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/math/U_ASTRO_COORD.h"
#include "core/threads/CallbackList.h"
#include "mount/trail/TrailPoints.h"
#include "mount/trail/TrailPointsParam.h"

namespace Telk {

// Turns a trail of sky positions into lists of mount-axis positions with
// times, one list per stretch the mount can follow without a meridian flip.
// The two flip settings are persisted and shown to QML.
class ITrailPointsListMaker : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool eqMeridianFlip READ eqMeridianFlip WRITE setEqMeridianFlip NOTIFY valueChanged_q)
    Q_PROPERTY(uint eqMeridianFlip_ThreshDeg READ eqMeridianFlip_ThreshDeg WRITE setEqMeridianFlip_ThreshDeg
                   NOTIFY valueChanged_q)
public:
    using QObject::QObject;
    ~ITrailPointsListMaker() override = default;

    // Whether an equatorial trail is split where it crosses the meridian.
    virtual bool eqMeridianFlip() = 0;
    Q_INVOKABLE virtual void setEqMeridianFlip(bool on) = 0;
    // How far past the meridian, in degrees, the mount may follow before
    // the split.
    virtual uint eqMeridianFlip_ThreshDeg() = 0;
    Q_INVOKABLE virtual void setEqMeridianFlip_ThreshDeg(uint deg) = 0;
    // The lists; param point 0 is due at startUnixMs.
    virtual std::vector<TrailPoints> make(const TrailPointsParam& param, std::int64_t startUnixMs) = 0;
    // The lists and every converted observed (HA, Dec) in degrees, in param
    // order.
    virtual std::pair<std::vector<TrailPoints>, std::vector<U_ASTRO_COORD>> make_plusHDObsvDeg(
        const TrailPointsParam& param, std::int64_t startUnixMs) = 0;

    // Called after a setting changed, before valueChanged_q.
    CallbackList<void()> valueChanged;

signals:
    void valueChanged_q();
};

}  // namespace Telk
