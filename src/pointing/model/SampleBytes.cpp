#include "pointing/model/SampleBytes.h"

namespace Telk {

namespace {
constexpr std::size_t kSampleSize = 32;

void appendDouble(std::vector<unsigned char>& out, double d)
{
    const CBytes b = CBytes::Double_BytesLE(d);
    out.insert(out.end(), b.begin(), b.end());
}
}  // namespace

CBytes samplesToBytes(const std::vector<AlignSamplePair>& samples)
{
    std::vector<unsigned char> out;
    out.reserve(samples.size() * kSampleSize);
    for (const AlignSamplePair& s : samples) {
        appendDouble(out, s.observed.coord1);
        appendDouble(out, s.observed.coord2);
        appendDouble(out, s.axis.coord1);
        appendDouble(out, s.axis.coord2);
    }
    return CBytes(std::move(out));
}

std::vector<AlignSamplePair> samplesFromBytes(const CBytes& bytes)
{
    std::vector<AlignSamplePair> out;
    if (bytes.size() % kSampleSize != 0)
        return out;
    out.reserve(bytes.size() / kSampleSize);
    for (std::size_t p = 0; p < bytes.size(); p += kSampleSize) {
        AlignSamplePair s;
        s.observed.coord1 = bytes.SliceLen(p, 8).BytesLE_Double();
        s.observed.coord2 = bytes.SliceLen(p + 8, 8).BytesLE_Double();
        s.axis.coord1 = bytes.SliceLen(p + 16, 8).BytesLE_Double();
        s.axis.coord2 = bytes.SliceLen(p + 24, 8).BytesLE_Double();
        out.push_back(std::move(s));
    }
    return out;
}

}  // namespace Telk
