#pragma once

#include "link/protocol/CmdRet.h"
#include "pointing/alignment/AlignOutcome.h"

namespace Telk {

// How a sync ended: Ok (the sample was taken), the link's failure while
// reading the axes, or Other with the reason the pointing model refused the
// sample (nothing was stored, and the mount has told the user why).
struct SyncResult {
    CmdRet ret;
    AlignOutcome_::E refusal = AlignOutcome_::Ok;

    bool refused() const { return refusal != AlignOutcome_::Ok; }
};

// What the user is told of a refused sync (untranslated, context "mount").
const char* syncRefusalText(AlignOutcome_::E refusal);

}  // namespace Telk
