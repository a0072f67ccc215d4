/*
 * Makes the fake scanner and controllers, giving ownership to the caller and keeping QPointer
 * handles so tests can reach them and see when they are gone. A device without a matching script
 * gets one that fails to connect.
 */
#include "FakeBLEBackend.h"

namespace Telk::Fake {

std::unique_ptr<IBLEScanner> FakeBLEBackend::makeScanner()
{
    auto s = std::make_unique<FakeBLEScanner>(this);
    scanner = s.get();
    return s;
}

std::unique_ptr<IBLEController> FakeBLEBackend::makeController(const QBluetoothDeviceInfo& device)
{
    PeripheralScript script;
    script.info = device;
    script.connectFails = true;
    for (const PeripheralScript& p : peripherals) {
        // The loop does not stop at a match, so the last script with this address wins.
        if (p.info.address() == device.address())
            script = p;
    }
    auto c = std::make_unique<FakeBLEController>(script, this);
    controllers.append(c.get());
    return c;
}

FakeBLEService* FakeBLEBackend::service(quint16 uuid) const
{
    // Searched from the end so the newest matching service wins; entries whose object is gone are
    // null and skipped.
    for (auto it = services.rbegin(); it != services.rend(); ++it) {
        if (*it && (*it)->serviceUuid() == QBluetoothUuid(uuid))
            return *it;
    }
    return nullptr;
}

FakeBLEController* FakeBLEBackend::lastController() const
{
    return controllers.isEmpty() ? nullptr : controllers.last().data();
}

}  // namespace Telk::Fake
