#pragma once

#include <memory>

#include "link/converse/ITelkConverser.h"
#include "mount/connect/ControllerWatch.h"

namespace Telk {

// The link as the mount's own objects use it: every exchange passes the
// controller watch first and reports its outcome to it afterwards. An
// exchange the watch holds back is not sent, and one still waiting when the
// watch ends stops at the link's next look; either ends with the watch's
// reason. A stop passes without the watch's status read.
class WatchedTelkConverser : public ITelkConverser {
public:
    WatchedTelkConverser(std::shared_ptr<ITelkConverser> converser, std::shared_ptr<ControllerWatch> watch);

    CmdResp<CBytes> converse(const TelkCmd& cmd) override;
    CmdResp<CBytes> converse(const CBytes& frame) override;
    CmdResp<int> converseReadInt(const TelkCmd& cmd) override;
    CmdResp<int> converseReadX32Int(const TelkCmd& cmd) override;
    CmdResp<int> converseReadX32Int(const CBytes& frame) override;

private:
    template <typename Exchange>
    auto watched(Exchange exchange) -> decltype(exchange());

    const std::shared_ptr<ITelkConverser> converser_;
    const std::shared_ptr<ControllerWatch> watch_;
};

}  // namespace Telk
