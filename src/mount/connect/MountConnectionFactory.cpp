#include "mount/connect/MountConnectionFactory.h"

#include "core/threads/NullCancellable.h"
#include "core/threads/TCCancellable.h"
#include "link/ble/BleConnectableHelperFactory.h"
#include "link/connect/ConnectableHelper.h"
#include "link/serial/ISerialPort.h"
#include "link/serial/SerialConnectableHelper.h"
#include "link/serial/SerialTelkDeviceFactory.h"
#include "link/udp/QtUDPBroadcaster.h"
#include "mount/connect/MountConnectable.h"
#include "mount/connect/MountFactory.h"
#include "mount/connect/WritableMountConnection.h"

namespace Telk {

MountConnectionPair makeMountConnection(MountConnectionFactory_Deps deps)
{
    FactoryMainDeps& d = *deps.mainDeps;
    const std::shared_ptr<IConnectionSettings> settings = d.connectionSettings;

    std::shared_ptr<IUDPBroadcaster> broadcaster = deps.broadcaster;
    if (!broadcaster)
        broadcaster = std::make_shared<QtUDPBroadcaster>();
    // The one thread-context cancellable of every connection: a task's waits
    // and the commands sent on its thread see that task's cancel alone.
    auto cancellable = std::make_shared<TCCancellable>(std::make_shared<NullCancellable>());
    auto udpFactory = std::make_shared<UDPTelkDeviceFactory>(settings, cancellable, deps.mountUdpPort);
    auto udpHelper = std::make_shared<UDPConnectableHelper>(settings, broadcaster, udpFactory, deps.accessPoint);

    std::shared_ptr<IConnectableHelper> serialHelper;
    if (hasISerialPortImpl()) {
        auto serialFactory = std::make_shared<SerialTelkDeviceFactory>(settings, cancellable);
        serialHelper = std::make_shared<SerialConnectableHelper>(settings, serialFactory);
    }
    // Registering the Bluetooth LE helper is what makes Bluetooth LE a kind
    // of link the settings and pages offer. Without an adapter the helper is
    // still built; its search reports the failure.
    enableBleConnectableHelper();
    std::shared_ptr<IConnectableHelper> bleHelper = makeBleConnectableHelper({settings, cancellable});

    auto helper = std::make_shared<ConnectableHelper>(settings, udpHelper, serialHelper, bleHelper);
    auto connection = std::make_shared<WritableMountConnection>();

    d.cancellable = cancellable;
    d.threadContext = cancellable;
    auto mountFactory = std::make_shared<MountFactory>(deps.mainDeps);

    auto connectable = std::make_shared<MountConnectable>(helper, connection, deps.timeoutForwarder, mountFactory,
                                                          deps.wifiFactory, deps.mountModePopup, d.perMountData,
                                                          settings, d.appCore);
    return {connection, connectable};
}

}  // namespace Telk
