/*
 * Searches for mounts over Wi-Fi and hands a ready device stack to the setup handler. startConnect
 * and selectDevice only queue work on worker_, which runs bg_startConnect or bg_connectToRemote
 * off the caller's thread. Those steps share found_, listValid_, filter_ and handler_ with the
 * caller-side getters and setters, always under mutex_. A search either goes straight to the fixed
 * address, or broadcasts the version inquiry, keeps the replies the filter accepts, probes the
 * access point if it stayed silent, then removes duplicates and sorts. A single result is
 * connected at once; otherwise the list waits for selectDevice.
 */
#include "link/udp/UDPConnectableHelper.h"

#include <QCoreApplication>
#include <QVariantList>
#include <algorithm>
#include <set>

#include "core/log/MzLog.h"
#include "link/connect/IConnectableSearchResult.h"
#include "link/protocol/TelkCmd.h"
#include "link/protocol/TelkCmdCoder.h"

namespace Telk {

namespace {
QString text(const char* s) { return QString::fromUtf8(s); }
// The model code is bits 16 to 23 of the version value; for example, 0x0A2B0C gives 0x0A.
unsigned char modelCodeOf(int version) { return static_cast<unsigned char>((version >> 16) & 0xFF); }
}  // namespace

UDPConnectableHelper::UDPConnectableHelper(std::shared_ptr<IConnectionSettings> settings,
                                           std::shared_ptr<IUDPBroadcaster> broadcaster,
                                           std::shared_ptr<IUDPTelkDeviceFactory> factory, UdpRemoteHost accessPoint,
                                           QObject* parent)
    : IConnectableHelper(parent),
      settings_(std::move(settings)),
      broadcaster_(std::move(broadcaster)),
      factory_(std::move(factory)),
      accessPoint_(std::move(accessPoint)),
      worker_("UDPConnectableHelper", [this](const std::string& what) {
          // The worker passes a text describing what went wrong; the busy state ends and that text
          // becomes the detail under "Cannot Connect".
          emit statusChanged(false, text(QT_TRANSLATE_NOOP("mount", "Cannot Connect")), QString::fromStdString(what));
      })
{
}

// Blocks until a running attempt returns, so no background step outlives the members it uses.
UDPConnectableHelper::~UDPConnectableHelper() { worker_.waitIdle(); }

QVariant UDPConnectableHelper::devicesList()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // A null QVariant, not an empty list, means no finished search yet, so callers can tell "not
    // searched" from "nothing found".
    if (!listValid_)
        return QVariant();
    QVariantList list;
    for (const FoundDevice& d : found_)
        list.push_back(QVariant::fromValue(IConnectableSearchResult{QString::fromStdString(d.ip), QString()}));
    return list;
}

void UDPConnectableHelper::startConnect()
{
    // The old list goes at once, so that the caller never shows it as the
    // result of the search it has just started.
    worker_.tryStart([this] { bg_startConnect(); },
                     [this] {
                         std::lock_guard<std::mutex> lock(mutex_);
                         listValid_ = false;
                     });
}

void UDPConnectableHelper::selectDevice(int index)
{
    FoundDevice d;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!listValid_ || index < 0 || static_cast<size_t>(index) >= found_.size())
            return;
        // Copied under the lock, because a new search may replace found_ once it is released.
        d = found_[static_cast<size_t>(index)];
    }
    // Connects through the interface the answer came in on, with an empty broadcast address.
    worker_.tryStart([this, d] { bg_connectToRemote(d.localIp, UdpRemoteHost{d.ip, std::string()}); });
}

void UDPConnectableHelper::setDeviceListFilter(DeviceListFilter filter)
{
    std::lock_guard<std::mutex> lock(mutex_);
    filter_ = std::move(filter);
}

void UDPConnectableHelper::setHandler(SetupHandler handler)
{
    std::lock_guard<std::mutex> lock(mutex_);
    handler_ = std::move(handler);
}

// Has no effect on this helper.
void UDPConnectableHelper::setEmulatorEnabled(bool) {}

UDPConnectableHelper::DeviceListFilter UDPConnectableHelper::filter()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Returns a copy, so the search can call the filter without holding mutex_.
    return filter_;
}

std::vector<UDPConnectableHelper::FoundDevice> UDPConnectableHelper::uniqueSorted(std::vector<FoundDevice> devices)
{
    std::vector<FoundDevice> out;
    std::set<std::string> seen;
    for (FoundDevice& d : devices) {
        if (seen.insert(d.ip).second)
            out.push_back(std::move(d));
    }
    std::sort(out.begin(), out.end(), [](const FoundDevice& a, const FoundDevice& b) { return a.ip < b.ip; });
    return out;
}

bool UDPConnectableHelper::accessPointAnswers(const DeviceListFilter& filter)
{
    // The empty local address binds to any interface; only device is used, and the stack is
    // released on return.
    auto [device, converser, transport, timeoutSource] = factory_->make(std::string(), accessPoint_);
    const CmdResp<int> r = device->initReadMCVersion(AXIS1);
    if (!r.isOk())
        return false;
    // Without a filter, any model is accepted.
    return !filter || filter(modelCodeOf(r.value()));
}

void UDPConnectableHelper::bg_startConnect()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        listValid_ = false;
    }
    emit devicesListChanged();
    emit statusChanged(true, QString(), QString());

    // With searching off, there is no broadcast and no list: the fixed address is connected
    // directly.
    if (!settings_->searchIP()) {
        bg_connectToRemote(std::string(), UdpRemoteHost{settings_->fixedIP(), std::string()});
        return;
    }

    emit statusChanged(true, text(QT_TRANSLATE_NOOP("mount", "Searching")), QString());
    const std::list<UDPBroadcasterResult> replies = broadcaster_->broadcast(TelkCmd(AXIS1, 'e').encode());

    const DeviceListFilter accept = filter();
    std::vector<FoundDevice> found;
    bool accessPointReplied = false;
    for (const UDPBroadcasterResult& r : replies) {
        // This is marked before filtering, so an access point whose reply was rejected is not
        // probed again.
        if (r.remoteIp == accessPoint_.ip)
            accessPointReplied = true;
        const Nullable<MCVersion> version = TelkCmdCoder::parseMCVersion(r.data);
        if (!version)
            continue;
        if (accept && !accept(version.value().b3))
            continue;
        found.push_back({r.remoteIp, r.broadcastIp, r.localIp});
    }
    if (!accessPointReplied && accessPointAnswers(accept))
        found.push_back({accessPoint_.ip, accessPoint_.broadcastIp, std::string()});
    found = uniqueSorted(std::move(found));
    MzLog("UDPConnectableHelper: %zu mount(s) found", found.size());

    {
        std::lock_guard<std::mutex> lock(mutex_);
        found_ = found;
        listValid_ = true;
    }
    emit devicesListChanged();

    // Zero or several mounts end the busy state; the user then picks from the list through
    // selectDevice.
    if (found.size() == 1) {
        const FoundDevice& d = found.front();
        bg_connectToRemote(d.localIp, UdpRemoteHost{d.ip, d.broadcastIp});
        return;
    }
    emit statusChanged(false, text(QT_TRANSLATE_NOOP("mount", "Search finished")), QString());
}

void UDPConnectableHelper::bg_connectToRemote(const std::string& localIp, const UdpRemoteHost& remote)
{
    emit statusChanged(true, text(QT_TRANSLATE_NOOP("mount", "Connecting")), QString());
    auto [device, converser, transport, timeoutSource] = factory_->make(localIp, remote);
    SetupHandler handler;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Copied so the handler runs outside mutex_, and a concurrent setHandler cannot change it
        // mid-call.
        handler = handler_;
    }
    if (handler)
        handler(DeviceSetupFinishedData{converser, device, timeoutSource, transport, remote.ip});
}

}  // namespace Telk
