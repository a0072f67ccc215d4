#pragma once

#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QList>
#include <QLowEnergyController>
#include <QMetaObject>

#include <memory>
#include <mutex>
#include <set>

#include "core/values/Nullable.h"
#include "link/ble/BLEDeviceInfo.h"
#include "link/ble/BLEDiscover.h"
#include "link/ble/BLEServiceInfo.h"
#include "link/ble/IBLEBackend.h"
#include "link/ble/IBLETelkDeviceFactory.h"
#include "link/connect/IConnectableHelper.h"
#include "link/connect/IConnectionSettings.h"

namespace Telk {

// Reaches mounts over Bluetooth LE: scans, keeps the devices whose
// manufacturer data marks them as mounts, lists them strongest signal
// first (connecting at once when there is exactly one), connects to the
// chosen one, has its data service discovered in detail and hands the stack
// the device factory builds to the set-up handler.
//
// Threads: the helper belongs to the thread that made it (the main thread),
// whose event loop runs every step; the calls of IConnectableHelper may
// come from any thread and return at once. The handler runs on a thread of
// its own, so it may block on the link.
//
// One set-up per connect attempt. A device without the data service, a
// controller error or a link lost while connecting ends the attempt with
// "Cannot Connect". A link lost after the set-up is reported as a time-out
// of that set-up's transport converser, only for the device it was built on.
class BLETelkConnectableHelper : public IConnectableHelper {
    Q_OBJECT
public:
    // Company identifier under which a mount advertises its marker.
    static constexpr quint16 kMountCompanyId = 11880;
    // The marker: exactly these eight bytes.
    static const QByteArray kMountMarker;
    // Pause before each connect request, ms.
    static constexpr int kConnectDelayMs = 100;

    // Over Qt Bluetooth.
    BLETelkConnectableHelper(std::shared_ptr<IConnectionSettings> settings,
                             std::shared_ptr<IBLETelkDeviceFactory> deviceFactory, bool disableBluetoothOnDestroy,
                             QObject* parent = nullptr);
    BLETelkConnectableHelper(std::shared_ptr<IConnectionSettings> settings,
                             std::shared_ptr<IBLETelkDeviceFactory> deviceFactory, bool disableBluetoothOnDestroy,
                             std::shared_ptr<IBLEBackend> backend, QObject* parent = nullptr);
    ~BLETelkConnectableHelper() override;

    // Invalid before the first finished search, during a search and after a
    // failure; else one entry per device: its name, or its address when it
    // has none, and an empty subtitle.
    QVariant devicesList() override;
    void startConnect() override;
    // An index outside the list only clears the selection.
    void selectDevice(int index) override;
    // Bluetooth LE devices are not filtered by model code.
    void setDeviceListFilter(DeviceListFilter filter) override;
    void setHandler(SetupHandler handler) override;
    void setEmulatorEnabled(bool enabled) override;

    // Whether the advertisement marks the device as a mount.
    static bool isMount(const QBluetoothDeviceInfo& info);
    // Polls of a notification read for the read time-out R:
    // ceil((R + NOTIFY_MIN_NOTIFY_COUNT) / NOTIFY_TIMEOUT_MS).
    static unsigned int notifyPollLimit(int readTimeoutMs);

signals:
    void triggerConnectDevice(QPrivateSignal);

private slots:
    void connectDevice();
    void bluetoothState();
    void deviceScanFinished();
    void deviceScanError(QBluetoothDeviceDiscoveryAgent::Error error);
    void deviceDisconnect();
    void serviceScanFinished();
    void serviceScanError(QLowEnergyController::Error error);
    void serviceDiscoverDetailFinished();

private:
    // Both run from the event loop, after the call that asked for them has
    // returned.
    void bg_startConnect();
    void bg_connect(std::shared_ptr<BLEDeviceInfo> device);

    // The selected device, when there is a list and a valid selection and,
    // when `from` is given, it is that device.
    std::shared_ptr<BLEDeviceInfo> selectedDevice(const QObject* from);
    // The device of the attempt under way, when it is still selected and
    // `from` is it (or not given), and its set-up has not started.
    std::shared_ptr<BLEDeviceInfo> attemptDevice(const QObject* from);
    void countServiceDone(const std::shared_ptr<BLEDeviceInfo>& device, const BLEServiceInfo* service);
    void setUp(const std::shared_ptr<BLEDeviceInfo>& device);
    // Ends the attempt: no list, no selection, the device let go.
    void failAttempt(const std::shared_ptr<BLEDeviceInfo>& device, const char* status);
    void clearList();

    std::shared_ptr<IConnectionSettings> settings_;
    std::shared_ptr<IBLETelkDeviceFactory> deviceFactory_;
    const bool disableBluetoothOnDestroy_;
    std::shared_ptr<BLEDiscover> discover_;

    std::mutex mutex_;  // guards the three below: calls come from any thread
    SetupHandler handler_;
    Nullable<QList<std::shared_ptr<BLEDeviceInfo>>> devices_;
    int selectedIndex_ = -1;

    // The connect attempt under way (helper's thread only).
    struct Attempt {
        std::shared_ptr<BLEDeviceInfo> device;
        bool servicesKnown = false;
        // Services whose detail discovery finished or was not needed; each
        // counts once, however often it reports.
        std::set<const BLEServiceInfo*> servicesDone;
        bool setupStarted = false;
    };
    Attempt attempt_;

    // The latest finished set-up and the device it was built on (helper's
    // thread only).
    std::shared_ptr<DeviceSetupFinishedData> lastSetup_;
    std::shared_ptr<BLEDeviceInfo> lastSetupDevice_;

    QList<QMetaObject::Connection> connections_;
};

}  // namespace Telk
