#pragma once

#include <memory>

#include "link/converse/IConverser.h"
#include "link/converse/ITelkConverser.h"

namespace Telk {

class TelkConverser : public ITelkConverser {
public:
    explicit TelkConverser(std::shared_ptr<IConverser> converser);

    CmdResp<CBytes> converse(const TelkCmd& cmd) override;
    CmdResp<CBytes> converse(const CBytes& frame) override;
    CmdResp<int> converseReadInt(const TelkCmd& cmd) override;
    CmdResp<int> converseReadX32Int(const TelkCmd& cmd) override;
    CmdResp<int> converseReadX32Int(const CBytes& frame) override;

    // Reply classification on its own: what converse() makes of the bytes a
    // transport returned with Ok.
    static CmdResp<CBytes> classify(const CBytes& frame, const CBytes& raw);

private:
    std::shared_ptr<IConverser> converser_;
};

}  // namespace Telk
