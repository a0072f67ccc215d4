/*
 * Picks the IPv4 (local, broadcast) address pairs that broadcast scans send from, and can write an
 * account of every interface along the way. getLocalBroadcastAddrs snapshots the system's
 * interfaces as NetworkInterfaceDesc values and hands them to localBroadcastAddrsOf, which does
 * the choosing. Interface flags appear only in the account, never in the choice.
 */
#include "link/udp/LocalBroadcastAddrs.h"

#include "core/log/MzLog.h"

namespace Telk {

const char* networkLayerProtocolName(QAbstractSocket::NetworkLayerProtocol protocol)
{
    // A lookup that cannot throw: the scan runs on worker threads, where an
    // escaping exception would end the process.
    switch (protocol) {
    case QAbstractSocket::IPv4Protocol: return "IPv4Protocol";
    case QAbstractSocket::IPv6Protocol: return "IPv6Protocol";
    case QAbstractSocket::AnyIPProtocol: return "AnyIPProtocol";
    default: return "UnknownNetworkLayerProtocol";
    }
}

LocalBroadcastAddrList localBroadcastAddrsOf(const std::vector<NetworkInterfaceDesc>& interfaces, std::string* info)
{
    // The flags shown for each interface, in this order, each as name:1 or name:0.
    static const struct {
        const char* name;
        QNetworkInterface::InterfaceFlag flag;
    } kFlags[] = {
        {"IsUp", QNetworkInterface::IsUp},
        {"IsRunning", QNetworkInterface::IsRunning},
        {"CanBroadcast", QNetworkInterface::CanBroadcast},
        {"IsLoopBack", QNetworkInterface::IsLoopBack},
        {"IsPointToPoint", QNetworkInterface::IsPointToPoint},
        {"CanMulticast", QNetworkInterface::CanMulticast},
    };

    LocalBroadcastAddrList out;
    for (const NetworkInterfaceDesc& iface : interfaces) {
        if (info) {
            // The account is only built when info is given; with null, nothing is formatted.
            stdstring_printf(*info, "Interface: [%s]\n", iface.name.c_str());
            stdstring_printf(*info, "  ");
            for (const auto& f : kFlags)
                stdstring_printf(*info, "%s:%i ", f.name, iface.flags.testFlag(f.flag) ? 1 : 0);
            stdstring_printf(*info, "\n");
        }
        for (const NetworkInterfaceDesc::Entry& e : iface.entries) {
            const bool use = e.ip.protocol() == QAbstractSocket::IPv4Protocol && !e.broadcast.isNull();
            if (info) {
                stdstring_printf(*info, "  %s: %s broadcast: %s use: %i\n", networkLayerProtocolName(e.ip.protocol()),
                                 e.ip.toString().toStdString().c_str(), e.broadcast.toString().toStdString().c_str(),
                                 use ? 1 : 0);
            }
            // Pairs keep interface order, then entry order, so one interface can give several
            // pairs.
            if (use)
                out.emplace_back(e.ip, e.broadcast);
        }
    }
    return out;
}

LocalBroadcastAddrList getLocalBroadcastAddrs(std::string* info)
{
    std::vector<NetworkInterfaceDesc> interfaces;
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces())
        interfaces.push_back(NetworkInterfaceDesc::from(iface));
    return localBroadcastAddrsOf(interfaces, info);
}

}  // namespace Telk
