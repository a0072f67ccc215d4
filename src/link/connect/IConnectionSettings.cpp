#include "link/connect/IConnectionSettings.h"

namespace Telk {

int IConnectionSettings::readTimeoutMsForType()
{
    return type() == ConnectionType_::BLE ? readTimeoutMs_BLE() : readTimeoutMs_other();
}

QStringList IConnectionSettings::foundSerialPorts_q()
{
    QStringList out;
    for (const auto& s : foundSerialPorts())
        out.push_back(QString::fromStdString(s));
    return out;
}

}  // namespace Telk
