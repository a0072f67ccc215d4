#pragma once

#include <memory>

#include "core/ICancellable.h"
#include "link/connect/IConnectionSettings.h"
#include "link/converse/IConverser.h"
#include "link/udp/IUDP.h"

namespace Telk {

// Exchanges over UDP: one datagram per attempt, resent while retries
// remain. Before an exchange the socket moves to a fresh local port unless
// the previous exchange ended clean (its one frame answered at the first
// attempt): then no reply to an earlier frame can still be on its way, and
// the port is kept, which spares five system calls per command.
class UDPConverser : public IConverser {
    Q_OBJECT
public:
    UDPConverser(std::shared_ptr<IUDP> udp, std::shared_ptr<IConnectionSettings> settings,
                 std::shared_ptr<ICancellable> cancellable);

    CmdResp<CBytes> converse(const CBytes& frame) override;

private:
    std::shared_ptr<IUDP> udp_;
    std::shared_ptr<IConnectionSettings> settings_;
    std::shared_ptr<ICancellable> cancellable_;
    bool portClean_ = false;
};

}  // namespace Telk
