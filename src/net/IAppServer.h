#pragma once

#include <QObject>

#include "net/AppServerState.h"

namespace Telk {

// One of the servers through which other programs reach the application:
// its listening port (stored in the settings) and whether it listens.
class IAppServer : public QObject {
    Q_OBJECT
    Q_PROPERTY(Telk::AppServerState_::E state READ state NOTIFY valueChanged)
    Q_PROPERTY(quint16 listeningPort READ listeningPort NOTIFY valueChanged)
public:
    using QObject::QObject;
    ~IAppServer() override = default;

    virtual AppServerState_::E state() = 0;
    virtual quint16 listeningPort() = 0;
    // Stores a new port and moves the listeners to it; the current port does
    // nothing. A port that cannot be listened on shows only in state().
    Q_INVOKABLE virtual void setListeningPort(quint16 port) = 0;

signals:
    void valueChanged();
};

}  // namespace Telk
