#pragma once

#include <memory>

#include "core/threads/ICancellable.h"
#include "link/connect/IConnectionSettings.h"
#include "link/converse/IConverser.h"
#include "link/udp/IUDP.h"

namespace Telk {

// Exchanges over UDP: one datagram per attempt, resent while retries
// remain. Before every exchange the transport is told the read time-out in
// force, moves to another local port and drops what is waiting there, so
// no reply to an earlier frame (late, or sent twice) can be taken for this
// one's.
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
};

}  // namespace Telk
