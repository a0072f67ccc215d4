#pragma once

#include <cstddef>
#include <vector>

#include "core/values/Nullable.h"
#include "pointing/format/KLVList.h"
#include "pointing/model/AlignSamplePair.h"

namespace Telk {

// Every sample taken, in order, and which of them (zero to three) form the
// current star alignment, in the order they were given to the solver.
struct SyncSamples {
    std::vector<AlignSamplePair> samples;
    std::vector<std::size_t> alignIndexes;

    bool isAlignIndex(std::size_t i) const;
    // Copies of the samples at alignIndexes, in that order.
    std::vector<AlignSamplePair> alignList() const;

    // Items "pspo" (32 bytes a sample: observed HA, Dec, axis 1, axis 2 as
    // little-endian doubles), "psnm" (a nested list of one unkeyed string per
    // sample) and "anix" (4 bytes a little-endian index per align index).
    KLVList toKlv() const;
    // Empty when an item is missing or an align index is not below the
    // sample count.
    static Nullable<SyncSamples> fromKlv(const KLVList& klv);

    bool operator==(const SyncSamples& o) const { return samples == o.samples && alignIndexes == o.alignIndexes; }
    bool operator!=(const SyncSamples& o) const { return !(*this == o); }
};

}  // namespace Telk
