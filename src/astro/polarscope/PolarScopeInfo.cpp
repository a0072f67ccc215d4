/*
 * Builds the label/value rows shown with the polar-scope view from the site longitude, the system
 * clock's local time and, for the north, Polaris's dial angle. Every update() replaces the whole
 * list and emits infoListChanged, whether or not any text changed. setNorth() calls it only on a
 * real change.
 */
#include "astro/polarscope/PolarScopeInfo.h"

#include <ctime>

namespace Telk {

PolarScopeInfo::PolarScopeInfo(std::shared_ptr<IAstroCalc> calc, std::shared_ptr<IAstroFormat> format,
                               std::shared_ptr<ILocation> location, std::shared_ptr<IAstroClock> clock,
                               QObject* parent)
    : QObject(parent),
      calc_(std::move(calc)),
      format_(std::move(format)),
      location_(std::move(location)),
      clock_(std::move(clock))
{
    // Filled at construction, so the first read of infoList already has rows.
    update();
}

void PolarScopeInfo::setNorth(bool north)
{
    // Setting the same value emits nothing and rebuilds nothing.
    if (north == north_)
        return;
    north_ = north;
    emit northChanged();
    update();
}

QVariantMap PolarScopeInfo::row(const QString& field, const QString& value)
{
    return {{QStringLiteral("field"), field}, {QStringLiteral("fieldValue"), value}};
}

void PolarScopeInfo::update()
{
    // Local clock time of the operating system's zone, seconds dropped.
    const ::time_t now = clock_->time_t();
    std::tm local{};
    // localtime_r writes into the caller's struct, so concurrent use elsewhere does not share a
    // buffer.
    localtime_r(&now, &local);
    // Example: 21:45:30 gives 21 + 45/60 = 21.75 hours; the seconds are dropped.
    const double hours = local.tm_hour + local.tm_min / 60.0;

    QList<QVariantMap> rows;
    rows.append(row(tr("Local longitude"), QString::fromStdString(format_->longitude_00(location_->longitudeRad()))));
    rows.append(row(tr("Local time"), QString::fromStdString(format_->hour_00am(hours))));
    if (north_) {
        rows.append(row(tr("Polaris Position "),
                        QString::fromStdString(format_->pscopePos_00(calc_->calcPolarisPolarScopeClockRad()))));
    } else {
        // The southern reticle shows the Octans stars themselves.
        rows.append(row(tr("Octans Position"), QString()));
    }
    // The old list is replaced whole; QML rebinds on the signal.
    infoList_ = rows;
    emit infoListChanged();
}

}  // namespace Telk
