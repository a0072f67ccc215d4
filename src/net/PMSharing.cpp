/*
 * Collects the pointing models that other devices on the network share and lets the user load one.
 * While the page is active and this device is not serving, a client thread broadcasts two requests
 * on the remote port once per round and takes each valid reply into the Shared block under its
 * mutex, posting listChanged to the object's thread. Shared outlives the object: the destructor
 * clears its self pointer so late replies post nothing. Stopping a client only signals it; its
 * thread is joined at the next start or in the destructor.
 */
#include "net/PMSharing.h"

#include <QCoreApplication>
#include <ctime>
#include <list>

#include "core/threads/QThreadPoster.h"
#include "core/time/JulianDate.h"
#include "link/udp/IUDPBroadcaster.h"
#include "mount/connect/IMountConnection.h"
#include "net/MzaArgument.h"
#include "pointing/store/IAlignmentDataContainer.h"
#include "pointing/store/TransportCipherSettings.h"

namespace Telk {

namespace {

// Compares only the alignment times, so two different models from one address with the same time
// count as one.
bool sameAlignTime(const TransportAlignmentData& a, const TransportAlignmentData& b)
{
    return a.alignmentData.alignTime == b.alignmentData.alignTime;
}

std::string localTimeText(long long unixMs)
{
    // localtime_r fills a local copy, so this can be called from any thread; strftime returns 0 if
    // the text does not fit, giving an empty string.
    const std::time_t t = UnixMsToTimeT(unixMs);
    std::tm local{};
    localtime_r(&t, &local);
    char buf[32];
    const std::size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
    return std::string(buf, n);
}

void showTranslated(IShortMessageSink& sink, const char* text)
{
    // The text is looked up in the "mount" context, the one QT_TRANSLATE_NOOP marks the callers'
    // literals with.
    sink.showShortMessage(QCoreApplication::translate("mount", text).toUtf8().constData());
}

}  // namespace

PMSharing::PMSharing(std::shared_ptr<IAlignmentDataContainer> alignmentData,
                     std::shared_ptr<IMountConnection> mountConnection, std::shared_ptr<IUDPBroadcaster> broadcaster,
                     std::shared_ptr<IShortMessageSink> messages, std::shared_ptr<IKVStore> store,
                     std::chrono::milliseconds round)
    : alignmentData_(std::move(alignmentData)),
      mountConnection_(std::move(mountConnection)),
      broadcaster_(std::move(broadcaster)),
      messages_(std::move(messages)),
      round_(round),
      store_(store),
      remotePort_(std::move(store), kRemotePortKey, kDefaultRemotePort),
      shared_(std::make_shared<Shared>())
{
    // Client threads hold shared_ and reach this object only through self, under the mutex.
    shared_->self = this;
}

PMSharing::~PMSharing()
{
    {
        // Cleared under the lock the reply callback takes, so once this block ends no callback can
        // post to this object.
        std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->self = nullptr;
    }
    stopClient();
    // Joins every stopped thread, the one stopClient just signalled included; each ends within one
    // round wait.
    for (std::thread& t : stopping_)
        t.join();
}

bool PMSharing::serving() { return serving_; }

void PMSharing::setServing(bool on)
{
    // exchange returns the old value, so an unchanged setting neither restarts the client nor
    // emits.
    if (serving_.exchange(on) == on)
        return;
    bringClientInLine();
    emit valueChanged();
}

quint16 PMSharing::remotePort() { return remotePort_.get(); }

void PMSharing::setRemotePort(quint16 port)
{
    if (!remotePort_.set(port))
        return;
    // The running client was started with the old port, so it is stopped first; bringClientInLine
    // then starts one on the new port if it should run.
    stopClient();
    bringClientInLine();
    emit valueChanged();
}

void PMSharing::setActive(bool active)
{
    if (active == active_)
        return;
    active_ = active;
    if (active) {
        {
            std::lock_guard<std::mutex> lock(shared_->mutex);
            // Each activation starts from an empty model list; device names are kept.
            shared_->models.clear();
        }
        bringClientInLine();
        emit listChanged();
    } else {
        stopClient();
    }
}

std::vector<AstroListUIItem> PMSharing::list()
{
    std::lock_guard<std::mutex> lock(shared_->mutex);
    std::vector<AstroListUIItem> rows;
    rows.reserve(shared_->models.size());
    for (const Received& r : shared_->models) {
        AstroListUIItem row;
        row.isEnableListItem = true;
        // Any mode other than EQ is shown as AZ.
        row.a = r.model.identity.mountMode != MountMode_::EQ ? "AZ" : "EQ";
        row.b = r.address;
        const auto name = shared_->deviceNames.find(r.address);
        if (name != shared_->deviceNames.end())
            row.b += " " + name->second;
        const auto& v = r.model.identity.mcVersion;
        char version[32];
        // Two decimal parts and the third as two hex digits: {1, 2, 26} gives "1.2.1A".
        std::snprintf(version, sizeof version, "%d.%d.%02X", v[0], v[1], v[2]);
        row.c = version;
        if (r.model.alignmentData.alignTime)
            row.d = localTimeText(r.model.alignmentData.alignTime.value());
        rows.push_back(std::move(row));
    }
    return rows;
}

void PMSharing::loadItem(int index)
{
    Nullable<TransportAlignmentData> model;
    {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        // The client thread may grow the list meanwhile, so the index is checked under the lock.
        if (index < 0 || static_cast<std::size_t>(index) >= shared_->models.size())
            return;
        // Copied so that loading below runs without the lock.
        model = shared_->models[static_cast<std::size_t>(index)].model;
    }
    // The identity is checked only while a mount is connected; otherwise any model is loaded.
    if (mountConnection_->connected() && !alignmentData_->tadIdentityMatchesCurrent(model.value())) {
        showTranslated(*messages_, QT_TRANSLATE_NOOP("mount", "Pointing model does not match mount"));
        return;
    }
    alignmentData_->loadTad(model.value());
    showTranslated(*messages_, QT_TRANSLATE_NOOP("mount", "Pointing model loaded"));
}

// --- the client -------------------------------------------------------------

void PMSharing::bringClientInLine()
{
    // The client runs only while the page is active and this device is not serving models itself.
    const bool shouldRun = active_ && !serving_;
    if (shouldRun && !client_)
        startClient();
    else if (!shouldRun && client_)
        stopClient();
}

void PMSharing::startClient()
{
    stopClient();
    // Threads told to stop end within one pass of their loop: joined here,
    // so that repeated visits of the page leave no threads behind.
    for (std::thread& t : stopping_)
        t.join();
    stopping_.clear();
    client_ = std::make_unique<Client>();
    // The thread gets the port, round and cipher keys as they are now; later changes to the keys
    // take effect only at the next start.
    client_->thread = std::thread(clientTask_entry, shared_, broadcaster_, remotePort_.get(), round_,
                                  TransportCipherSettings::read(store_.get()), client_->stop.get_future());
}

void PMSharing::stopClient()
{
    if (!client_)
        return;
    // Makes the stop future ready, so the loop's wait_for returns ready and the loop ends.
    client_->stop.set_value();
    // Moved out to be joined later, so stopping never blocks the caller on the thread's round.
    stopping_.push_back(std::move(client_->thread));
    client_.reset();
}

void PMSharing::clientTask_entry(std::shared_ptr<Shared> shared, std::shared_ptr<IUDPBroadcaster> broadcaster,
                                 std::uint16_t port, std::chrono::milliseconds round, TransportCipherKeys keys,
                                 std::future<void> stop)
{
    const std::list<CBytes> requests = {CBytes("AlignmentDataGet"), CBytes("ServerDeviceNameGet")};
    broadcaster->broadcastLoop(
        port, requests, [&stop, round] { return stop.wait_for(round) == std::future_status::ready; },
        [&shared, &keys](const UDPBroadcasterResult& reply) {
            std::lock_guard<std::mutex> lock(shared->mutex);
            // The object may be gone while this thread finishes its round.
            // The notice goes to the object's thread, where readers of the
            // list are; it is dropped if the object goes first.
            PMSharing* self = shared->self;
            if (self && takeReply(*shared, keys, reply))
                QThreadPoster::post(self, [self] { emit self->listChanged(); });
            return false;
        });
}

bool PMSharing::takeReply(Shared& shared, const TransportCipherKeys& keys, const UDPBroadcasterResult& reply)
{
    const std::vector<MzaArgument> args = parseMzaArguments(reply.data);
    // A reply must have exactly three arguments, "Ok" first and the request it answers second.
    if (args.size() != 3 || args[0].toString() != "Ok")
        return false;
    const std::string& kind = args[1].toString();
    const std::string& value = args[2].toString();
    if (kind == "AlignmentDataGet") {
        // Past kMaxModels further models are ignored until the list is cleared on the next
        // activation.
        if (shared.models.size() >= kMaxModels)
            return false;
        Nullable<TransportAlignmentData> model = TransportAlignmentData::fromString(value, keys);
        if (!model)
            return false;
        for (const Received& r : shared.models) {
            // The same model again: from the same sender at the same
            // alignment time, or the very same model through another of
            // the sender's addresses (a device on two networks answers on
            // each).
            if ((r.address == reply.remoteIp && sameAlignTime(r.model, model.value())) || r.model == model.value())
                return false;
        }
        // True makes the caller post listChanged.
        shared.models.push_back({reply.remoteIp, std::move(model.value())});
        return true;
    }
    if (kind == "ServerDeviceNameGet") {
        // An address already known has its name updated even at kMaxDevices; only new addresses
        // are refused there.
        if (value.size() > kMaxDeviceNameBytes)
            return false;
        const auto it = shared.deviceNames.find(reply.remoteIp);
        if (it != shared.deviceNames.end()) {
            if (it->second == value)
                return false;
            it->second = value;
            return true;
        }
        if (shared.deviceNames.size() >= kMaxDevices)
            return false;
        shared.deviceNames.emplace(reply.remoteIp, value);
        return true;
    }
    return false;
}

}  // namespace Telk
