#pragma once

#include <memory>

#include "core/ICancellable.h"
#include "link/IConnectionSettings.h"
#include "link/IConverser.h"
#include "link/IUDP.h"

namespace Telk {

// Exchanges over UDP: a fresh local port per exchange, one datagram per
// attempt, resent while retries remain.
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
