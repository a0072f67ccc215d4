#include "catalog/userobj/TaskProfile_CE.h"

#include <QCoreApplication>
#include <cmath>

#include "catalog/userobj/UserObjectTexts.h"

namespace Telk {

TaskProfile_CE::TaskProfile_CE(std::shared_ptr<IAstroCalc> astroCalc, QObject* parent)
    : ITaskProfile_CE(parent), astroCalc_(std::move(astroCalc))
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
    // Nothing to send to while no mount is connected.
}

IUserObject* TaskProfile_CE::clone() const
{
    auto* copy = new TaskProfile_CE(astroCalc_);
    copy->name_ = name_;
    copy->ra_ = ra_;
    copy->dec_ = dec_;
    copy->isJ2000_ = isJ2000_;
    return copy;
}

void TaskProfile_CE::loadCurrentAsync()
{
    // Without a mount the current object is 0 h / 0 degrees of J2000. The
    // answer comes through the event loop, like a read from the mount.
    QMetaObject::invokeMethod(
        this,
        [this] {
            set_name(currentObjectName());
            ra_ = 0.0;
            dec_ = 0.0;
            isJ2000_ = true;
            emit valueChanged();
            emit loaded();
        },
        Qt::QueuedConnection);
}

QString TaskProfile_CE::invalidValues() const
{
    if (!std::isfinite(ra_))
        return notANumber(QT_TRANSLATE_NOOP("mount", "R.A."));
    if (!std::isfinite(dec_))
        return notANumber(QT_TRANSLATE_NOOP("mount", "Dec"));
    return {};
}

}  // namespace Telk
