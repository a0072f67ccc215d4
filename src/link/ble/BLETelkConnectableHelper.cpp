/*
 * Drives the mount search and connection on the helper's own thread. Public calls lock the mutex,
 * change the list or the selection, and post the rest to the event loop. A search enables
 * Bluetooth; when the discoverer reports the adapter state, the settings set its time-out and
 * notify poll limit and a scan starts, and the scan's result becomes the filtered, sorted list.
 * Choosing a device records a fresh Attempt, connects after a short delay, and counts services as
 * done; when every service is done, the factory builds the stack and the handler gets it.
 * attemptDevice gates late callbacks so that only the current, unfinished attempt acts.
 */
#include "link/ble/BLETelkConnectableHelper.h"

#include <QCoreApplication>
#include <QTimer>
#include <QVariantList>

#include <algorithm>
#include <cmath>
#include <thread>

#include "core/threads/QThreadPoster.h"
#include "link/connect/IConnectableSearchResult.h"
#include "link/ble/QtBLEBackend.h"
#include "link/ble/TelkBLE.h"

namespace Telk {

// The literal's characters are the very bytes compared with the advertisement; nothing is parsed
// from them.
const QByteArray BLETelkConnectableHelper::kMountMarker = QByteArrayLiteral("54806524");

namespace {
// QT_TRANSLATE_NOOP only marks the text, so the status strings here are the untranslated source
// texts.
QString text(const char* s) { return QString::fromUtf8(s); }
// The notify poll limit until the first scan sets it from the settings.
constexpr unsigned int kInitialPollLimit = 50;
}  // namespace

// Delegates to the full constructor with the Qt Bluetooth backend from makeQtBLEBackend.
BLETelkConnectableHelper::BLETelkConnectableHelper(std::shared_ptr<IConnectionSettings> settings,
                                                   std::shared_ptr<IBLETelkDeviceFactory> deviceFactory,
                                                   bool disableBluetoothOnDestroy, QObject* parent)
    : BLETelkConnectableHelper(std::move(settings), std::move(deviceFactory), disableBluetoothOnDestroy,
                               makeQtBLEBackend(), parent)
{
}

BLETelkConnectableHelper::BLETelkConnectableHelper(std::shared_ptr<IConnectionSettings> settings,
                                                   std::shared_ptr<IBLETelkDeviceFactory> deviceFactory,
                                                   bool disableBluetoothOnDestroy,
                                                   std::shared_ptr<IBLEBackend> backend, QObject* parent)
    : IConnectableHelper(parent),
      settings_(std::move(settings)),
      deviceFactory_(std::move(deviceFactory)),
      disableBluetoothOnDestroy_(disableBluetoothOnDestroy)
{
    // Signals carrying this error type cannot be delivered over a queued connection unless the
    // type is registered.
    qRegisterMetaType<QLowEnergyController::Error>("QLowEnergyController::Error");
    // Both values are provisional: bluetoothState reloads the time-out and the poll limit from the
    // settings before each scan.
    discover_ = std::make_shared<BLEDiscover>(std::move(backend), settings_->discoveryTimeoutMs_BLE(),
                                              kInitialPollLimit);
    // The handles are kept so that the destructor cuts exactly these connections. selectDevice
    // emits triggerConnectDevice from a lambda posted to this object's thread, so connectDevice
    // always runs there.
    connections_ = {
        connect(this, &BLETelkConnectableHelper::triggerConnectDevice, this,
                &BLETelkConnectableHelper::connectDevice),
        connect(discover_.get(), &BLEDiscover::bluetoothStateChanged, this, &BLETelkConnectableHelper::bluetoothState),
        connect(discover_.get(), &BLEDiscover::scanFinished, this, &BLETelkConnectableHelper::deviceScanFinished),
        connect(discover_.get(), &BLEDiscover::scanError, this, &BLETelkConnectableHelper::deviceScanError),
    };
}

BLETelkConnectableHelper::~BLETelkConnectableHelper()
{
    {
        // Cleared under the lock first, so a concurrent devicesList or selectDevice sees no list
        // and no selection.
        std::lock_guard<std::mutex> lock(mutex_);
        devices_.reset();
        selectedIndex_ = -1;
    }
    lastSetup_.reset();
    lastSetupDevice_.reset();
    // After this, the discoverer's signals no longer reach this helper.
    for (const QMetaObject::Connection& c : connections_)
        disconnect(c);
    // Bluetooth is switched off only when asked for at construction; the factory in this program
    // passes false.
    if (disableBluetoothOnDestroy_)
        emit discover_->triggerEnableBluetooth(false);
}

// ------------------------------------------------------------ interface

QVariant BLETelkConnectableHelper::devicesList()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (devices_.isNull())
        return QVariant();
    QVariantList list;
    for (const auto& d : devices_.value()) {
        const QString name = d->getName();
        // A device with an empty name is listed by its address. Entries keep the order of
        // devices_, so an index shown to the user is the index selectDevice expects.
        list.push_back(QVariant::fromValue(IConnectableSearchResult{name.isEmpty() ? d->getAddress() : name, QString()}));
    }
    return list;
}

void BLETelkConnectableHelper::startConnect()
{
    // The old list goes at once, so that the caller never shows it as the
    // result of the search it has just started.
    {
        std::lock_guard<std::mutex> lock(mutex_);
        devices_.reset();
    }
    // Posted so that this call returns at once, whatever thread it comes from.
    QThreadPoster::post(this, [this] { bg_startConnect(); });
}

void BLETelkConnectableHelper::selectDevice(int index)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The selection is reset before the check, so a bad index clears it: with 3 devices, index
        // 3 returns with selectedIndex_ at -1.
        selectedIndex_ = -1;
        if (index < 0 || devices_.isNull() || index >= devices_.value().size())
            return;
        selectedIndex_ = index;
    }
    // The emission is posted so that connectDevice runs on the helper's thread even when
    // selectDevice is called from another thread.
    QThreadPoster::post(this, [this] { emit triggerConnectDevice(QPrivateSignal()); });
}

void BLETelkConnectableHelper::setDeviceListFilter(DeviceListFilter) {}

void BLETelkConnectableHelper::setHandler(SetupHandler handler)
{
    SetupHandler wrapped;
    if (handler) {
        // Each record on a thread of its own: the handler reads from the
        // mount, which needs this thread's event loop to deliver the replies.
        wrapped = [handler](DeviceSetupFinishedData data) {
            // The detached thread holds its own copies of the handler and the data; the helper
            // never waits for it.
            std::thread([handler, data = std::move(data)] { handler(data); }).detach();
        };
    }
    // setUp copies the handler under this same lock and calls the copy outside it, so replacing
    // the handler never affects a call already under way.
    std::lock_guard<std::mutex> lock(mutex_);
    handler_ = std::move(wrapped);
}

void BLETelkConnectableHelper::setEmulatorEnabled(bool) {}

bool BLETelkConnectableHelper::isMount(const QBluetoothDeviceInfo& info)
{
    // A device without data under this company id yields no bytes, which never equals the
    // eight-byte marker.
    return info.manufacturerData(kMountCompanyId) == kMountMarker;
}

unsigned int BLETelkConnectableHelper::notifyPollLimit(int readTimeoutMs)
{
    // Example: a read time-out of 1005 ms gives ceil((1005 + 500) / 10) = ceil(150.5) = 151 polls;
    // 0 ms gives 50.
    const float polls = std::ceil(static_cast<float>(readTimeoutMs + BLEServiceInfo::NOTIFY_MIN_NOTIFY_COUNT)
                                  / static_cast<float>(BLEServiceInfo::NOTIFY_TIMEOUT_MS));
    // A time-out below -490 ms gives a count under 1, e.g. -600 gives -10, which becomes the
    // minimum of 1.
    return polls < 1.0f ? 1u : static_cast<unsigned int>(polls);
}

// --------------------------------------------------------------- search

void BLETelkConnectableHelper::bg_startConnect()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Cleared again because a scan that finished between startConnect and this call may have
        // filled the list.
        devices_.reset();
    }
    emit devicesListChanged();
    emit statusChanged(true, QString(), QString());
    emit statusChanged(true, text(QT_TRANSLATE_NOOP("mount", "Searching")), QString());
    // The scan itself starts in bluetoothState, once the discoverer reports the adapter's state.
    emit discover_->triggerEnableBluetooth(true);
}

void BLETelkConnectableHelper::bluetoothState()
{
    // The settings are read again for each search, so changes take effect at the next scan.
    discover_->setDiscoverTimeout(settings_->discoveryTimeoutMs_BLE());
    discover_->setNotifyMaxError(notifyPollLimit(settings_->readTimeoutMsForType()));
    emit discover_->triggerStarScan();
}

void BLETelkConnectableHelper::deviceScanFinished()
{
    QList<std::shared_ptr<BLEDeviceInfo>> mounts;
    for (const auto& d : discover_->getDevices()) {
        // Devices whose advertisement lacks the marker are dropped here and never listed.
        if (isMount(d->getDevice()))
            mounts.append(d);
    }
    // Strongest signal first (-40 before -70); stable_sort keeps the discovery order among equal
    // RSSI values.
    std::stable_sort(mounts.begin(), mounts.end(), [](const auto& a, const auto& b) {
        return a->getDevice().rssi() > b->getDevice().rssi();
    });
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // No mounts still stores a valid, empty list, so devicesList then returns an empty list
        // rather than an invalid value.
        devices_ = mounts;
        selectedIndex_ = -1;
    }
    emit devicesListChanged();
    // Exactly one mount is connected at once, without the "Search finished" status; zero or
    // several leave the choice to the caller.
    if (mounts.size() == 1) {
        selectDevice(0);
        return;
    }
    emit statusChanged(false, text(QT_TRANSLATE_NOOP("mount", "Search finished")), QString());
}

void BLETelkConnectableHelper::deviceScanError(QBluetoothDeviceDiscoveryAgent::Error)
{
    // After a scan error the list is invalid, not empty.
    clearList();
    emit statusChanged(false, text(QT_TRANSLATE_NOOP("mount", "Search finished")), QString());
}

// -------------------------------------------------------------- connect

std::shared_ptr<BLEDeviceInfo> BLETelkConnectableHelper::selectedDevice(const QObject* from)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (selectedIndex_ < 0 || devices_.isNull() || selectedIndex_ >= devices_.value().size())
        return nullptr;
    std::shared_ptr<BLEDeviceInfo> device = devices_.value().at(selectedIndex_);
    // A sender other than the selected device gets nothing, so signals from earlier choices are
    // ignored; a null `from` skips this check.
    if (from && from != device.get())
        return nullptr;
    return device;
}

std::shared_ptr<BLEDeviceInfo> BLETelkConnectableHelper::attemptDevice(const QObject* from)
{
    std::shared_ptr<BLEDeviceInfo> device = selectedDevice(from);
    // Null also when a newer selection awaits its connectDevice, or when the set-up was already
    // posted, so no late callback changes a finished attempt.
    if (!device || device != attempt_.device || attempt_.setupStarted)
        return nullptr;
    return device;
}

void BLETelkConnectableHelper::connectDevice()
{
    std::shared_ptr<BLEDeviceInfo> device = selectedDevice(nullptr);
    if (!device)
        return;
    // UniqueConnection keeps a device chosen again from getting each slot connected twice.
    const auto unique = static_cast<Qt::ConnectionType>(Qt::AutoConnection | Qt::UniqueConnection);
    connect(device.get(), &BLEDeviceInfo::scanFinished, this, &BLETelkConnectableHelper::serviceScanFinished, unique);
    connect(device.get(), &BLEDeviceInfo::scanError, this, &BLETelkConnectableHelper::serviceScanError, unique);
    connect(device.get(), &BLEDeviceInfo::disconnected, this, &BLETelkConnectableHelper::deviceDisconnect, unique);
    // A fresh Attempt drops all earlier progress, setupStarted included, so the same device may be
    // set up again.
    attempt_ = Attempt{};
    attempt_.device = device;
    QThreadPoster::post(this, [this, device] { bg_connect(device); });
}

void BLETelkConnectableHelper::bg_connect(std::shared_ptr<BLEDeviceInfo> device)
{
    emit statusChanged(true, text(QT_TRANSLATE_NOOP("mount", "Connecting")), QString());
    // The lambda holds its own reference to the device, so the device outlives the timer even if
    // the list is cleared meanwhile.
    QTimer::singleShot(kConnectDelayMs, this, [this, device] {
        // Not when another device was chosen or a new search began meanwhile.
        if (attemptDevice(nullptr) == device)
            emit device->triggerConnect(false);
    });
}

void BLETelkConnectableHelper::serviceScanFinished()
{
    std::shared_ptr<BLEDeviceInfo> device = attemptDevice(sender());
    if (!device)
        return;
    // servicesKnown lets serviceDiscoverDetailFinished ignore reports before this point; the done
    // set restarts in case the service scan reports again.
    attempt_.servicesKnown = true;
    attempt_.servicesDone.clear();
    const QList<std::shared_ptr<BLEServiceInfo>> services = device->getServices();
    const bool hasDataService = std::any_of(services.begin(), services.end(),
                                            [](const auto& s) { return TelkBLE::isDataService(*s); });
    if (!hasDataService) {
        // Not a mount after all (or its services did not come): nothing
        // would ever finish the set-up.
        failAttempt(device, QT_TRANSLATE_NOOP("mount", "Cannot Connect"));
        return;
    }
    // Services other than the data service count as done at once. Example: 3 services, 1 of them
    // the data service, gives 2 done here and the set-up when its discovery finishes.
    for (const auto& service : services) {
        if (!TelkBLE::isDataService(*service)) {
            countServiceDone(device, service.get());
            continue;
        }
        // Disconnecting first keeps the slot connected only once when the service scan reports
        // more than once.
        disconnect(service.get(), &BLEServiceInfo::discoverDetailFinished, this,
                   &BLETelkConnectableHelper::serviceDiscoverDetailFinished);
        connect(service.get(), &BLEServiceInfo::discoverDetailFinished, this,
                &BLETelkConnectableHelper::serviceDiscoverDetailFinished);
        // The weak pointer skips a service that is gone by the time the posted call runs; posting
        // defers the request to the event loop.
        std::weak_ptr<BLEServiceInfo> weak = service;
        QThreadPoster::post(this, [weak] {
            if (auto s = weak.lock())
                emit s->triggerDiscoverDetail();
        });
    }
}

void BLETelkConnectableHelper::serviceDiscoverDetailFinished()
{
    const auto* service = qobject_cast<const BLEServiceInfo*>(sender());
    // The sender is the service, not the device, so the device check is made without `from`;
    // countServiceDone then checks the service belongs to it.
    std::shared_ptr<BLEDeviceInfo> device = attemptDevice(nullptr);
    if (!service || !device || !attempt_.servicesKnown)
        return;
    countServiceDone(device, service);
}

void BLETelkConnectableHelper::countServiceDone(const std::shared_ptr<BLEDeviceInfo>& device,
                                                const BLEServiceInfo* service)
{
    const QList<std::shared_ptr<BLEServiceInfo>> services = device->getServices();
    // Reports from services of another device are ignored.
    const bool own = std::any_of(services.begin(), services.end(), [&](const auto& s) { return s.get() == service; });
    if (!own)
        return;
    // The set makes a repeated report from one service count once.
    attempt_.servicesDone.insert(service);
    if (attempt_.setupStarted || attempt_.servicesDone.size() < static_cast<size_t>(services.size()))
        return;
    // Set before posting, so any later report finds the set-up started and cannot post a second
    // one; attemptDevice returns null from here on.
    attempt_.setupStarted = true;
    QThreadPoster::post(this, [this, device] { setUp(device); });
}

void BLETelkConnectableHelper::setUp(const std::shared_ptr<BLEDeviceInfo>& device)
{
    BLEServiceMap map;
    for (const auto& service : device->getServices()) {
        // Every service goes into the map with its characteristics, not only the data service.
        map.insert(service, service->getCharacteristics());
        if (TelkBLE::isDataService(*service))
            disconnect(service.get(), &BLEServiceInfo::discoverDetailFinished, this,
                       &BLETelkConnectableHelper::serviceDiscoverDetailFinished);
    }
    auto [telkDevice, converser, transport, timeoutSource] = deviceFactory_->make(device, map);
    // The previous set-up is let go before the new one replaces it; lastSetupDevice_ lets
    // deviceDisconnect match the link's device.
    lastSetup_.reset();
    lastSetupDevice_.reset();
    lastSetup_ = std::make_shared<DeviceSetupFinishedData>(
        DeviceSetupFinishedData{converser, telkDevice, timeoutSource, transport, device->getAddress().toStdString()});
    lastSetupDevice_ = device;
    SetupHandler handler;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        handler = handler_;
    }
    // With the wrapper from setHandler, the handler gets its own copy of the set-up data on a
    // thread of its own.
    if (handler)
        handler(*lastSetup_);
}

void BLETelkConnectableHelper::deviceDisconnect()
{
    const QObject* from = sender();
    if (std::shared_ptr<BLEDeviceInfo> device = attemptDevice(from)) {
        // Lost before the stack was handed on: the attempt is over.
        failAttempt(device, QT_TRANSLATE_NOOP("mount", "Cannot Connect"));
        return;
    }
    // Only the device the current link runs on: losing one connected
    // earlier says nothing about the link in use.
    if (!lastSetup_ || !lastSetup_->transportConverser || from != lastSetupDevice_.get())
        return;
    // The detached thread holds its own reference to the transport converser, which stays alive
    // until the signal has been emitted.
    std::thread([transport = lastSetup_->transportConverser] { emit transport->converseTimeout(); }).detach();
}

void BLETelkConnectableHelper::serviceScanError(QLowEnergyController::Error)
{
    // Errors of a device that is not being connected (an earlier choice, or
    // the link after its set-up) are not this attempt's.
    if (std::shared_ptr<BLEDeviceInfo> device = attemptDevice(sender()))
        failAttempt(device, QT_TRANSLATE_NOOP("mount", "Cannot Connect"));
}

void BLETelkConnectableHelper::failAttempt(const std::shared_ptr<BLEDeviceInfo>& device, const char* status)
{
    // The attempt is reset first, so attemptDevice returns null for any callback the disconnect
    // below causes, and the attempt cannot fail twice.
    attempt_ = Attempt{};
    clearList();
    emit device->triggerDisconnect();
    emit statusChanged(false, text(status), QString());
}

void BLETelkConnectableHelper::clearList()
{
    bool hadList = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        hadList = devices_.hasValue();
        devices_.reset();
        selectedIndex_ = -1;
    }
    // devicesListChanged is emitted only when a list existed, so repeated failures do not signal
    // again.
    if (hadList)
        emit devicesListChanged();
}

}  // namespace Telk
