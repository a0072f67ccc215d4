#pragma once

#include <vector>

#include "core/values/CBytes.h"
#include "pointing/model/AlignSamplePair.h"

namespace Telk {

// The positions of samples as bytes, 32 a sample: observed HA, observed Dec,
// axis 1, axis 2, each a little-endian IEEE-754 double. Names are not
// carried.
CBytes samplesToBytes(const std::vector<AlignSamplePair>& samples);
// Samples with empty names; none unless the length is a multiple of 32.
std::vector<AlignSamplePair> samplesFromBytes(const CBytes& bytes);

}  // namespace Telk
