/*
 * Holds a terrestrial target as two axis positions in degrees. startGoTo sends them to the mount
 * as radians. loadCurrentAsync reads the mount's axes and fills them in. Each setter emits one
 * signal, while a finished read writes both axes, then emits valueChanged once and loaded.
 * invalidValues names the first axis that is not finite; the calculator is kept only so that
 * clones carry it.
 */
#include "catalog/userobj/TaskProfile_TE.h"

#include <cmath>

#include "catalog/userobj/GoToMount.h"
#include "catalog/userobj/UserObjectTexts.h"

namespace Telk {

// With no worker given, the object makes its own, so reader_ is never null.
TaskProfile_TE::TaskProfile_TE(std::shared_ptr<IAstroCalc> astroCalc, std::shared_ptr<IMountConnection> connection,
                               std::shared_ptr<MountReadWorker> reader, QObject* parent)
    : ITaskProfile_TE(parent),
      astroCalc_(std::move(astroCalc)),
      connection_(std::move(connection)),
      reader_(reader ? std::move(reader) : std::make_shared<MountReadWorker>())
{
}

void TaskProfile_TE::set_name(const QString& name)
{
    name_ = name;
    emit nameChanged();
}

void TaskProfile_TE::set_axis1(double degrees)
{
    axis1_ = degrees;
    emit valueChanged();
}

void TaskProfile_TE::set_axis2(double degrees)
{
    axis2_ = degrees;
    emit valueChanged();
}

void TaskProfile_TE::startGoTo()
{
    // An axis target is never altitude-checked: a value that is not a
    // number would go to the motors as it is.
    const std::shared_ptr<IMount> mount = goToMount(connection_.get(), *this);
    if (!mount)
        return;
    // Degrees become radians, e.g. 90 gives pi / 2, labelled as mount-axis coordinates.
    mount->slewToAsync({name_.toStdString(),
                        {{axis1_ / 180.0 * M_PI, axis2_ / 180.0 * M_PI}, CoordType_MountAxis},
                        TrackingRate::Sidereal});
}

IUserObject* TaskProfile_TE::clone() const
{
    // The copy has no parent and shares the calculator, connection and worker.
    auto* copy = new TaskProfile_TE(astroCalc_, connection_, reader_);
    copy->name_ = name_;
    copy->axis1_ = axis1_;
    copy->axis2_ = axis2_;
    return copy;
}

namespace {

struct AxisReading {
    bool failed = false;
    double axis1Deg = 0.0;
    double axis2Deg = 0.0;
};

}  // namespace

void TaskProfile_TE::loadCurrentAsync()
{
    // Without a mount the current object is at 0/0.
    std::function<AxisReading()> read = [connection = connection_] {
        AxisReading r;
        const std::shared_ptr<IMount> mount = connection ? connection->mountShared() : nullptr;
        if (!mount)
            return r;
        const CmdResp<U_ASTRO_COORD> axes = mount->readMountAxis();
        if (!axes.isOk()) {
            r.failed = true;
            return r;
        }
        // Radians become degrees, e.g. pi / 2 gives 90.
        r.axis1Deg = axes.value().coord1 / M_PI * 180.0;
        r.axis2Deg = axes.value().coord2 / M_PI * 180.0;
        return r;
    };
    reader_->read<AxisReading>(this, std::move(read), [this](const AxisReading& r) {
        set_name(currentObjectName());
        // A failed read leaves both axes at 0; both are written directly so that one valueChanged
        // follows.
        axis1_ = r.axis1Deg;
        axis2_ = r.axis2Deg;
        if (r.failed)
            emit readError();
        emit valueChanged();
        emit loaded();
    });
}

QString TaskProfile_TE::invalidValues() const
{
    // Infinity counts as well, and Axis1 is checked first.
    if (!std::isfinite(axis1_))
        return notANumber(QT_TRANSLATE_NOOP("mount", "Axis1"));
    if (!std::isfinite(axis2_))
        return notANumber(QT_TRANSLATE_NOOP("mount", "Axis2"));
    return {};
}

}  // namespace Telk
