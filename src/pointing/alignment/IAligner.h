#pragma once

#include "core/values/Nullable.h"
#include "pointing/alignment/AlignOutcome.h"
#include "pointing/model/ALIGNMENT_DATA.h"
#include "pointing/model/AlignSamplePair.h"

namespace Telk {

// Fits a pointing model to one, two or three centred stars. The result is
// not stored: the caller hands it to the current-alignment store. Empty when
// the stars give no sound model; lastOutcome() then says why.
class IAligner {
public:
    virtual ~IAligner() = default;
    // Rotation about axis 1 and the index error; CH and NP of the current
    // model kept.
    virtual Nullable<ALIGNMENT_DATA> align1(const AlignSamplePair& s) = 0;
    // The full transform and the index error; CH and NP kept.
    virtual Nullable<ALIGNMENT_DATA> align2(const AlignSamplePair& s1, const AlignSamplePair& s2) = 0;
    // Also the collimation error; NP kept.
    virtual Nullable<ALIGNMENT_DATA> align3(const AlignSamplePair& s1, const AlignSamplePair& s2,
                                            const AlignSamplePair& s3) = 0;
    virtual AlignOutcome_::E lastOutcome() const = 0;
};

}  // namespace Telk
