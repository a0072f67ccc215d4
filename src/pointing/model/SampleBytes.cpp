/*
 * Packs alignment samples into bytes and back. Each sample is four little-endian doubles in 32
 * bytes: observed coord1 and coord2, then axis coord1 and coord2.
 */
#include "pointing/model/SampleBytes.h"

#include <cstddef>

namespace Telk {

namespace {
constexpr std::size_t kSampleSize = 32;
}  // namespace

CBytes samplesToBytes(const std::vector<AlignSamplePair>& samples)
{
    CBytes out;
    out.vec().reserve(samples.size() * kSampleSize);
    for (const AlignSamplePair& s : samples)
        for (const double d : {s.observed.coord1, s.observed.coord2, s.axis.coord1, s.axis.coord2})
            out.Append(CBytes::Double_BytesLE(d));
    return out;
}

std::vector<AlignSamplePair> samplesFromBytes(const CBytes& bytes)
{
    std::vector<AlignSamplePair> out;
    // A length that is not a whole number of samples yields an empty list, never a partial one.
    // For example, 64 bytes give two samples and 70 give none.
    if (bytes.size() % kSampleSize != 0)
        return out;
    out.reserve(bytes.size() / kSampleSize);
    for (std::size_t p = 0; p < bytes.size(); p += kSampleSize) {
        // Reads the 8-byte double at offset within the sample that starts at p.
        const auto at = [&](std::size_t offset) { return bytes.SliceLen(p + offset, 8).BytesLE_Double(); };
        AlignSamplePair s;
        s.observed.coord1 = at(0);
        s.observed.coord2 = at(8);
        s.axis.coord1 = at(16);
        s.axis.coord2 = at(24);
        out.push_back(std::move(s));
    }
    return out;
}

}  // namespace Telk
