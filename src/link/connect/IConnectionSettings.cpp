/*
 * Derives per-transport waits from the virtual getters and converts the found port names for QML.
 */
#include "link/connect/IConnectionSettings.h"

#include "link/ble/BLEServiceInfo.h"
#include "link/ble/BLETelkConnectableHelper.h"

namespace Telk {

int IConnectionSettings::readTimeoutMsForType()
{
    return type() == ConnectionType_::BLE ? readTimeoutMs_BLE() : readTimeoutMs_other();
}

int IConnectionSettings::sendWaitMsForType()
{
    if (type() != ConnectionType_::BLE)
        return readTimeoutMsForType();
    return sendWaitMs_BLE();
}

int IConnectionSettings::sendWaitMs_BLE()
{
    // The poll limit derived from the Bluetooth LE read time-out, multiplied by the fixed wait for
    // each notification poll.
    return static_cast<int>(BLETelkConnectableHelper::notifyPollLimit(readTimeoutMs_BLE()))
           * BLEServiceInfo::NOTIFY_TIMEOUT_MS;
}

QStringList IConnectionSettings::foundSerialPorts_q()
{
    QStringList out;
    for (const auto& s : foundSerialPorts())
        out.push_back(QString::fromStdString(s));
    return out;
}

}  // namespace Telk
