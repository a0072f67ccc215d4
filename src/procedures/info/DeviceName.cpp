/*
 * Returns Qt's local host name as a UTF-8 std::string.
 */
#include "procedures/info/DeviceName.h"

#include <QHostInfo>

namespace Telk {

std::string DeviceName::GetDeviceName()
{
    return QHostInfo::localHostName().toStdString();
}

}  // namespace Telk
