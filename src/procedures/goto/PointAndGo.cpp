#include "procedures/goto/PointAndGo.h"

#include <QPointer>

#include "astro/coords/IAstroCalc.h"
#include "catalog/ICatalogSettings.h"
#include "core/ui/IShortMessageSink.h"
#include "mount/IOriSensor.h"
#include "mount/connect/IMountConnection.h"
#include "procedures/common/PressMoment.h"
#include "procedures/info/InfoText.h"

namespace Telk {

PointAndGo::PointAndGo(std::shared_ptr<IMountConnection> mountConnection, std::shared_ptr<IOriSensor> oriSensor,
                       std::shared_ptr<IAstroCalc> astroCalc, std::shared_ptr<ICatalogSettings> catalogSettings,
                       std::shared_ptr<IShortMessageSink> messageSink)
    : mountConnection_(std::move(mountConnection)),
      oriSensor_(std::move(oriSensor)),
      astroCalc_(std::move(astroCalc)),
      catalogSettings_(std::move(catalogSettings)),
      messageSink_(std::move(messageSink))
{
}

PointAndGo::~PointAndGo() = default;

void PointAndGo::startGoTo()
{
    // The Go-To is the user's press, though it reaches the mount only when
    // the sensor answers: a Stop pressed before that wins over it.
    const MotionGate::Moment pressed = pressMoment(*mountConnection_);
    // The sensor may answer after this object is gone (a request waits for
    // as long as the sensors take); such an answer is dropped.
    QPointer<PointAndGo> self(this);
    oriSensor_->requestOne([self, pressed](Nullable<U_ASTRO_COORD> azAlt) {
        if (self)
            self->onReading(azAlt, pressed);
    });
}

void PointAndGo::onReading(const Nullable<U_ASTRO_COORD>& azAlt, const MotionGate::Moment& pressed)
{
    if (!azAlt)
        return;
    const std::shared_ptr<IMount> mount = mountConnection_->mountShared();
    if (!mount)
        return;
    const U_ASTRO_COORD raDecNow = astroCalc_->calcCoord({azAlt.value(), AzAltObsv}, RDJNow).coord;
    const Nullable<SlewToProhibition_::E> refusal = catalogSettings_->slewToProhibition(raDecNow, azAlt);
    if (refusal) {
        const char* text = refusal.value() == SlewToProhibition_::TooCloseToSun
            ? QT_TRANSLATE_NOOP("mount", "Too close to Sun")
            : QT_TRANSLATE_NOOP("mount", "Altitude outside of limits");
        messageSink_->showShortMessage(trMount(text).c_str());
        return;
    }
    MountTarget target;
    target.name = trMount(QT_TRANSLATE_NOOP("mount", "Device orientation"));
    target.coord = {raDecNow, RDJNow};
    target.trackingRate = TrackingRate::Sidereal;
    const MotionGate::AskedAt asked(pressed);
    mount->slewToAsync(target);
}

}  // namespace Telk
