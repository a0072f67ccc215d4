/*
 * Copies an interface's name, flags and the IP and broadcast address of each entry, in entry
 * order, into a plain value.
 */
#include "link/udp/NetworkInterfaceDesc.h"

namespace Telk {

NetworkInterfaceDesc NetworkInterfaceDesc::from(const QNetworkInterface& iface)
{
    NetworkInterfaceDesc d;
    d.name = iface.name().toStdString();
    d.flags = iface.flags();
    for (const QNetworkAddressEntry& e : iface.addressEntries())
        d.entries.push_back({e.ip(), e.broadcast()});
    return d;
}

}  // namespace Telk
