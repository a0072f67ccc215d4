#pragma once

#include <memory>
#include <string>

#include "core/IKVStore.h"
#include "core/Nullable.h"
#include "net/IAppServer.h"

namespace Telk {

// Stands in for an app-protocol server that this build does not run yet: it
// keeps the server's stored port but never listens. A server that runs only
// with a mount reports MountNotConnected, the other NotWorking.
class PortOnlyAppServer : public IAppServer {
    Q_OBJECT
public:
    PortOnlyAppServer(std::shared_ptr<IKVStore> store, std::string portKey, quint16 defaultPort,
                      bool needsMount, QObject* parent = nullptr);

    AppServerState_::E state() override;
    quint16 listeningPort() override;
    void setListeningPort(quint16 port) override;

private:
    std::shared_ptr<IKVStore> store_;
    std::string portKey_;
    quint16 defaultPort_;
    bool needsMount_;
    Nullable<quint16> port_;
};

}  // namespace Telk
