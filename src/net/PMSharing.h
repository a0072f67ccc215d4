#pragma once

#include <QObject>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "astro/objects/AstroListUIItem.h"
#include "core/settings/IKVStore.h"
#include "core/ui/IShortMessageSink.h"
#include "net/IPMSharing.h"
#include "net/StoredPort.h"
#include "pointing/format/TransportAlignmentData.h"

namespace Telk {

class IAlignmentDataContainer;
class IMountConnection;
class IUDPBroadcaster;
struct UDPBroadcasterResult;

// Sharing a pointing model between two copies of the application on one
// network ("inj_pmSharing"). A copy that serves lets its text-protocol
// server answer for its model. A copy whose sharing page shows (and that
// does not serve) asks every local network, once a round, for the models of
// the copies that serve, lists the answers, and loads the one the user
// picks.
//
// What arrives is untrusted: only replies that decode fully are listed, each
// model once (a sender's model again at the same alignment time, or the very
// same model through another address), and no more than kMaxModels models
// and kMaxDevices device names are kept. Nothing received changes the local
// model until the user loads it; with a mount connected, only a model made
// on that mount loads.
class PMSharing : public IPMSharing {
    Q_OBJECT
    Q_PROPERTY(bool serving READ serving WRITE setServing NOTIFY valueChanged)
    Q_PROPERTY(quint16 remotePort READ remotePort NOTIFY valueChanged)
    Q_PROPERTY(std::vector<Telk::AstroListUIItem> list READ list NOTIFY listChanged)
public:
    static constexpr const char* kRemotePortKey = "pmSharing.remotePort";
    static constexpr std::uint16_t kDefaultRemotePort = 11881;
    static constexpr std::size_t kMaxModels = 32;
    static constexpr std::size_t kMaxDevices = 64;
    static constexpr std::size_t kMaxDeviceNameBytes = 253;
    // How often the requests go out while the page shows.
    static constexpr std::chrono::milliseconds kDefaultRound{60000};

    PMSharing(std::shared_ptr<IAlignmentDataContainer> alignmentData, std::shared_ptr<IMountConnection> mountConnection,
              std::shared_ptr<IUDPBroadcaster> broadcaster, std::shared_ptr<IShortMessageSink> messages,
              std::shared_ptr<IKVStore> store, std::chrono::milliseconds round = kDefaultRound);
    // Stops the client and waits for its thread, which ends at once.
    ~PMSharing() override;

    bool serving() override;
    void setServing(bool on);
    quint16 remotePort();
    Q_INVOKABLE void setRemotePort(quint16 port);
    // The sharing page shows (true) or left (false).
    Q_INVOKABLE void setActive(bool active);
    std::vector<AstroListUIItem> list();
    // Loads the listed model at index into the local pointing model.
    Q_INVOKABLE void loadItem(int index);

signals:
    void valueChanged();
    void listChanged();

private:
    struct Received {
        std::string address;
        TransportAlignmentData model;
    };
    // What the client thread shares with the object; it outlives the
    // object for a thread still finishing.
    struct Shared {
        std::mutex mutex;
        PMSharing* self = nullptr;
        std::vector<Received> models;
        std::map<std::string, std::string> deviceNames;
    };
    struct Client {
        std::thread thread;
        std::promise<void> stop;
    };

    static void clientTask_entry(std::shared_ptr<Shared> shared, std::shared_ptr<IUDPBroadcaster> broadcaster,
                                 std::uint16_t port, std::chrono::milliseconds round, TransportCipherKeys keys,
                                 std::future<void> stop);
    // Takes one reply; true when the list changed.
    static bool takeReply(Shared& shared, const TransportCipherKeys& keys, const UDPBroadcasterResult& reply);

    // Starts or stops the client so that it runs exactly while the page
    // shows and this copy does not serve.
    void bringClientInLine();
    void startClient();
    void stopClient();

    std::shared_ptr<IAlignmentDataContainer> alignmentData_;
    std::shared_ptr<IMountConnection> mountConnection_;
    std::shared_ptr<IUDPBroadcaster> broadcaster_;
    std::shared_ptr<IShortMessageSink> messages_;
    const std::chrono::milliseconds round_;
    // The transport keys are read from here when the client starts.
    std::shared_ptr<IKVStore> store_;

    // serving_ is read by the text-protocol server's thread.
    std::atomic<bool> serving_{false};
    bool active_ = false;
    StoredPort remotePort_;
    std::shared_ptr<Shared> shared_;
    // The running client, if any, and clients told to stop whose threads
    // may still be finishing their last round.
    std::unique_ptr<Client> client_;
    std::vector<std::thread> stopping_;
};

}  // namespace Telk
