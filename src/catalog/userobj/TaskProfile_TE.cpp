#include "catalog/userobj/TaskProfile_TE.h"

#include <cmath>

#include "catalog/userobj/UserObjectTexts.h"

namespace Telk {

TaskProfile_TE::TaskProfile_TE(std::shared_ptr<IAstroCalc> astroCalc, QObject* parent)
    : ITaskProfile_TE(parent), astroCalc_(std::move(astroCalc))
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
    // Nothing to send to while no mount is connected.
}

IUserObject* TaskProfile_TE::clone() const
{
    auto* copy = new TaskProfile_TE(astroCalc_);
    copy->name_ = name_;
    copy->axis1_ = axis1_;
    copy->axis2_ = axis2_;
    return copy;
}

void TaskProfile_TE::loadCurrentAsync()
{
    // Without a mount the current object is at 0/0. The answer comes through
    // the event loop, like a read from the mount.
    QMetaObject::invokeMethod(
        this,
        [this] {
            set_name(currentObjectName());
            axis1_ = 0.0;
            axis2_ = 0.0;
            emit valueChanged();
            emit loaded();
        },
        Qt::QueuedConnection);
}

QString TaskProfile_TE::invalidValues() const
{
    if (!std::isfinite(axis1_))
        return notANumber(QT_TRANSLATE_NOOP("mount", "Axis1"));
    if (!std::isfinite(axis2_))
        return notANumber(QT_TRANSLATE_NOOP("mount", "Axis2"));
    return {};
}

}  // namespace Telk
