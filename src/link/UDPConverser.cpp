/*
 * Stores the UDP socket, connection settings and cancellation handle it is given. converse returns
 * a Timeout response for every frame and sends nothing over the socket.
 */
#include "link/UDPConverser.h"

namespace Telk {

UDPConverser::UDPConverser(std::shared_ptr<IUDP> udp, std::shared_ptr<IConnectionSettings> settings,
                           std::shared_ptr<ICancellable> cancellable)
    : udp_(std::move(udp)), settings_(std::move(settings)), cancellable_(std::move(cancellable))
{
}

CmdResp<CBytes> UDPConverser::converse(const CBytes&) { return CmdResp<CBytes>(CmdRetType_::Timeout); }

}  // namespace Telk
