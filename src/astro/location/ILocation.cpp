/*
 * Registers CLocation as a Qt meta-type whenever a location object is built, so invokable calls
 * can pass it.
 */
#include "astro/location/ILocation.h"

#include <QMetaType>

namespace Telk {

ILocation::ILocation(QObject* parent) : QObject(parent)
{
    qRegisterMetaType<CLocation>();
}

ILocation::~ILocation() = default;

}  // namespace Telk
