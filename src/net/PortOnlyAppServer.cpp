/*
 * Keeps a server's port in the settings store without ever listening. The port is read once,
 * range-checked and cached; a new port is saved and announced only when it differs from the cached
 * one.
 */
#include "net/PortOnlyAppServer.h"

namespace Telk {

PortOnlyAppServer::PortOnlyAppServer(std::shared_ptr<IKVStore> store, std::string portKey, quint16 defaultPort,
                                     bool needsMount, QObject* parent)
    : IAppServer(parent),
      store_(std::move(store)),
      portKey_(std::move(portKey)),
      defaultPort_(defaultPort),
      needsMount_(needsMount)
{
}

AppServerState_::E PortOnlyAppServer::state()
{
    return needsMount_ ? AppServerState_::MountNotConnected : AppServerState_::NotWorking;
}

quint16 PortOnlyAppServer::listeningPort()
{
    if (port_.hasValue())
        return port_.value();
    // With no store the default is used. Either way the result is cached, so later calls never
    // read the store again.
    int stored = store_ ? store_->loadInt(portKey_, defaultPort_) : defaultPort_;
    // A damaged file must not give a port the field cannot show.
    if (stored < 0 || stored > 65535)
        stored = defaultPort_;
    port_ = static_cast<quint16>(stored);
    return port_.value();
}

void PortOnlyAppServer::setListeningPort(quint16 port)
{
    if (port == listeningPort())
        return;
    if (store_)
        store_->saveInt(portKey_, port);
    port_ = port;
    emit valueChanged();
}

}  // namespace Telk
