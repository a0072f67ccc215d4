#pragma once

#include <QAbstractSocket>
#include <QHostAddress>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "link/udp/NetworkInterfaceDesc.h"

namespace Telk {

using LocalBroadcastAddrList = std::list<std::pair<QHostAddress, QHostAddress>>;

// (local address, broadcast address) of every IPv4 address entry with a
// broadcast address, of every interface of the system in its order; flags
// are only reported. When info is given, a description of every interface
// and entry is appended to it (within its reserved capacity).
LocalBroadcastAddrList getLocalBroadcastAddrs(std::string* info);
// The same choice over given interfaces.
LocalBroadcastAddrList localBroadcastAddrsOf(const std::vector<NetworkInterfaceDesc>& interfaces, std::string* info);
// "IPv4Protocol", "IPv6Protocol", "AnyIPProtocol"; any other value gives
// "UnknownNetworkLayerProtocol".
const char* networkLayerProtocolName(QAbstractSocket::NetworkLayerProtocol protocol);

}  // namespace Telk
