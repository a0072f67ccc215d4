/*
 * Finds the data service and its write and notify characteristics once, at construction, and then
 * forwards frames and reads through that service. Every method checks what was found, so a device
 * without these parts yields false, empty bytes or nothing.
 */
#include "link/ble/TelkBLE.h"

#include <algorithm>

#include "link/connect/IConnectionSettings.h"

namespace Telk {

const QString TelkBLE::kDataServiceUuid = QStringLiteral("0xa002");
const QString TelkBLE::kWriteCharacteristicUuid = QStringLiteral("0xc302");
const QString TelkBLE::kNotifyCharacteristicUuid = QStringLiteral("0xc306");

namespace {

// Returns the first non-null entry whose lower-cased UUID text equals uuid, or a
// default-constructed characteristic when none does.
BLECharacteristic findCharacteristic(const QList<std::shared_ptr<BLECharacteristicInfo>>& list, const QString& uuid)
{
    for (const auto& c : list) {
        if (c && c->getUuid().toLower() == uuid)
            return c->getCharacteristic();
    }
    return {};
}

}  // namespace

bool TelkBLE::isDataService(const BLEServiceInfo& service)
{
    // The constant is already lower case, so lower-casing the service's text makes the match
    // ignore letter case: "0xA002" matches.
    return service.getUuid().toLower() == kDataServiceUuid;
}

TelkBLE::TelkBLE(std::shared_ptr<BLEDeviceInfo> device, BLEServiceMap services,
                 std::shared_ptr<IConnectionSettings> settings)
    : device_(std::move(device)), services_(std::move(services)), settings_(std::move(settings))
{
    // Null keys are skipped, and only the first data service in iteration order supplies the
    // characteristics.
    for (auto it = services_.cbegin(); it != services_.cend(); ++it) {
        if (it.key() && isDataService(*it.key())) {
            dataService_ = it.key();
            writeCharacteristic_ = findCharacteristic(it.value(), kWriteCharacteristicUuid);
            notifyCharacteristic_ = findCharacteristic(it.value(), kNotifyCharacteristicUuid);
            break;  // later services with the same UUID are ignored
        }
    }
}

bool TelkBLE::valid()
{
    return dataService_ && writeCharacteristic_.isValid() && notifyCharacteristic_.isValid();
}

bool TelkBLE::write(const CBytes& data)
{
    if (!dataService_ || !writeCharacteristic_.isValid())
        return false;
    // Copies the bytes into a QByteArray of the same length for the service call.
    const QByteArray bytes(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
    return dataService_->writeCharacteristic(writeCharacteristic_, bytes);
}

CBytes TelkBLE::read(unsigned upToMs)
{
    if (!dataService_ || !notifyCharacteristic_.isValid())
        return {};
    const QByteArray bytes = dataService_->readCharacteristic(notifyCharacteristic_, std::chrono::milliseconds(upToMs));
    return CBytes(bytes.constData(), static_cast<unsigned long>(bytes.size()));
}

unsigned TelkBLE::notificationWaitMs()
{
    // A negative setting is clamped to 0 before the unsigned cast, so -5 gives 0 rather than a
    // huge wait.
    if (settings_)
        return static_cast<unsigned>(std::max(settings_->sendWaitMs_BLE(), 0));
    // Without settings, the wait is the poll limit times NOTIFY_TIMEOUT_MS; for example, a limit
    // of 3 gives three time-outs, and with no data service one time-out is assumed.
    const unsigned polls = dataService_ ? dataService_->getPollLimit() : 1u;
    return polls * static_cast<unsigned>(BLEServiceInfo::NOTIFY_TIMEOUT_MS);
}

void TelkBLE::clearReadBuffer()
{
    if (dataService_ && notifyCharacteristic_.isValid())
        dataService_->clearBuffer(notifyCharacteristic_);
}

}  // namespace Telk
