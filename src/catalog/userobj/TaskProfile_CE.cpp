/*
 * Holds a celestial target in hours and degrees and acts on the mount through the connection.
 * startGoTo converts the values to radians of date and asks the mount to slew. loadCurrentAsync
 * reads where the mount points and fills the values in. Each setter emits one signal, while a
 * finished read writes all fields, then emits valueChanged once and loaded. invalidValues reports
 * the first field that is not finite.
 */
#include "catalog/userobj/TaskProfile_CE.h"

#include <QCoreApplication>
#include <cmath>

#include "catalog/userobj/GoToMount.h"
#include "catalog/userobj/UserObjectTexts.h"

namespace Telk {

// With no worker given, the object makes its own, so reader_ is never null.
TaskProfile_CE::TaskProfile_CE(std::shared_ptr<IAstroCalc> astroCalc, std::shared_ptr<IMountConnection> connection,
                               std::shared_ptr<MountReadWorker> reader, QObject* parent)
    : ITaskProfile_CE(parent),
      astroCalc_(std::move(astroCalc)),
      connection_(std::move(connection)),
      reader_(reader ? std::move(reader) : std::make_shared<MountReadWorker>())
{
}

void TaskProfile_CE::set_name(const QString& name)
{
    name_ = name;
    emit nameChanged();
}

void TaskProfile_CE::set_ra(double hours)
{
    ra_ = hours;
    emit valueChanged();
}

void TaskProfile_CE::set_dec(double degrees)
{
    dec_ = degrees;
    emit valueChanged();
}

void TaskProfile_CE::set_isJ2000(bool j2000)
{
    isJ2000_ = j2000;
    emit valueChanged();
}

void TaskProfile_CE::startGoTo()
{
    const std::shared_ptr<IMount> mount = goToMount(connection_.get(), *this);
    if (!mount)
        return;
    // Hours and degrees become radians, e.g. 6 h gives 6 * pi / 12 = pi / 2 and 90 degrees gives
    // pi / 2; the pair is first labelled as of date.
    AstroCoord position {{ra_ * M_PI / 12.0, dec_ / 180.0 * M_PI}, RDJNow};
    if (isJ2000_)
        position = astroCalc_->calcCoord({position.coord, RDJ2000}, RDJNow);
    const MountTarget target {name_.toStdString(), {position.coord, RDJNow}, TrackingRate::Sidereal};
    if (mount->slewToAsync(target))
        return;
    // Only after a refusal is the reason asked; a refusal with no reason also gives altError().
    const Nullable<SlewToProhibition_::E> why = mount->slewToProhibition(target);
    if (!why.hasValue() || why.value() != SlewToProhibition_::TooCloseToSun)
        emit altError();
}

IUserObject* TaskProfile_CE::clone() const
{
    // The copy has no parent and shares the calculator, connection and worker.
    auto* copy = new TaskProfile_CE(astroCalc_, connection_, reader_);
    copy->name_ = name_;
    copy->ra_ = ra_;
    copy->dec_ = dec_;
    copy->isJ2000_ = isJ2000_;
    return copy;
}

namespace {

struct CelestialReading {
    bool failed = false;
    double raHours = 0.0;
    double decDeg = 0.0;
    bool j2000 = true;
};

}  // namespace

void TaskProfile_CE::loadCurrentAsync()
{
    // Without a mount the current object is 0 h / 0 degrees of J2000.
    std::function<CelestialReading()> read = [connection = connection_, calc = astroCalc_] {
        CelestialReading r;
        const std::shared_ptr<IMount> mount = connection ? connection->mountShared() : nullptr;
        if (!mount)
            return r;
        const CmdResp<U_ASTRO_COORD> hd = mount->readHDObsv();
        if (!hd.isOk()) {
            r.failed = true;
            return r;
        }
        // The hour-angle reading is converted to coordinates of date, e.g. coord1 = pi gives 12 h.
        const U_ASTRO_COORD rd = calc->calcCoords({hd.value(), HDObsv}, RDJNow).get(RDJNow).value().coord;
        r.raHours = rd.coord1 * 12.0 / M_PI;
        r.decDeg = rd.coord2 / M_PI * 180.0;
        r.j2000 = false;
        return r;
    };
    reader_->read<CelestialReading>(this, std::move(read), [this](const CelestialReading& r) {
        set_name(currentObjectName());
        // The fields are written directly so that one valueChanged follows rather than three; a
        // failed read leaves 0 h, 0 degrees and J2000.
        ra_ = r.raHours;
        dec_ = r.decDeg;
        isJ2000_ = r.j2000;
        if (r.failed)
            emit readError();
        emit valueChanged();
        emit loaded();
    });
}

QString TaskProfile_CE::invalidValues() const
{
    // Infinity counts as well, and R.A. is checked first, so only one field is named.
    if (!std::isfinite(ra_))
        return notANumber(QT_TRANSLATE_NOOP("mount", "R.A."));
    if (!std::isfinite(dec_))
        return notANumber(QT_TRANSLATE_NOOP("mount", "Dec"));
    return {};
}

}  // namespace Telk
