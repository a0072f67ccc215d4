#pragma once

#include <QAbstractSocket>
#include <QHostAddress>
#include <QNetworkInterface>
#include <string>
#include <vector>

namespace Telk {

// What the broadcast-address scan reads of one network interface, so that
// its choice can be checked without the machine's real interfaces.
struct NetworkInterfaceDesc {
    struct Entry {
        QHostAddress ip;
        QHostAddress broadcast;
    };
    std::string name;
    QNetworkInterface::InterfaceFlags flags;
    std::vector<Entry> entries;

    static NetworkInterfaceDesc from(const QNetworkInterface& iface);
};

}  // namespace Telk
