#pragma once

#include <QObject>
#include <memory>

#include "core/math/U_ASTRO_COORD.h"
#include "core/values/Nullable.h"
#include "mount/tasks/MotionGate.h"

namespace Telk {

class IAstroCalc;
class ICatalogSettings;
class IMountConnection;
class IOriSensor;
class IShortMessageSink;

// Point and Go ("inj_pointAndGo"): the mount goes where the user points the
// device. One reading of the orientation sensor, taken as an observed
// azimuth/altitude, becomes a Go-To target of date named "Device
// orientation". A position outside the altitude limits or too close to the
// Sun is refused with a short message; no reading or no mount: nothing
// happens. No centring follows the Go-To. Main thread; keeps no state
// between calls.
class PointAndGo : public QObject {
    Q_OBJECT
public:
    PointAndGo(std::shared_ptr<IMountConnection> mountConnection, std::shared_ptr<IOriSensor> oriSensor,
               std::shared_ptr<IAstroCalc> astroCalc, std::shared_ptr<ICatalogSettings> catalogSettings,
               std::shared_ptr<IShortMessageSink> messageSink);
    ~PointAndGo() override;

    // Asks the sensor for a reading and returns; the Go-To, if any, starts
    // when the reading arrives, as asked at this call: the mount refuses it
    // when a stop came meanwhile, or when it was connected only after the
    // call.
    Q_INVOKABLE void startGoTo();

private:
    void onReading(const Nullable<U_ASTRO_COORD>& azAlt, const MotionGate::Moment& pressed);

    std::shared_ptr<IMountConnection> mountConnection_;
    std::shared_ptr<IOriSensor> oriSensor_;
    std::shared_ptr<IAstroCalc> astroCalc_;
    std::shared_ptr<ICatalogSettings> catalogSettings_;
    std::shared_ptr<IShortMessageSink> messageSink_;
};

}  // namespace Telk
