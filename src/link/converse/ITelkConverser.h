#pragma once

#include "core/values/CBytes.h"
#include "link/protocol/CmdResp.h"
#include "link/protocol/TelkCmd.h"

namespace Telk {

// The motor-controller protocol over a transport converser: encodes
// commands, classifies replies into Ok ("="), Nak ("!") and Other, and
// decodes numeric replies. Ok, Nak and Other results carry the reply.
class ITelkConverser {
public:
    virtual ~ITelkConverser() = default;
    virtual CmdResp<CBytes> converse(const TelkCmd& cmd) = 0;
    virtual CmdResp<CBytes> converse(const CBytes& frame) = 0;
    // The 24-bit little-endian number of the reply.
    virtual CmdResp<int> converseReadInt(const TelkCmd& cmd) = 0;
    // The 32-bit big-endian number of an X-command reply.
    virtual CmdResp<int> converseReadX32Int(const TelkCmd& cmd) = 0;
    virtual CmdResp<int> converseReadX32Int(const CBytes& frame) = 0;
};

}  // namespace Telk
