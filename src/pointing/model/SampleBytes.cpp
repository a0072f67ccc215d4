#include "pointing/model/SampleBytes.h"

#include <cstdint>
#include <cstring>

namespace Telk {

namespace {
constexpr std::size_t kSampleSize = 32;

double readDoubleLE(const unsigned char* p)
{
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | p[i];
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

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
        const unsigned char* d = bytes.data() + p;
        AlignSamplePair s;
        s.observed.coord1 = readDoubleLE(d);
        s.observed.coord2 = readDoubleLE(d + 8);
        s.axis.coord1 = readDoubleLE(d + 16);
        s.axis.coord2 = readDoubleLE(d + 24);
        out.push_back(std::move(s));
    }
    return out;
}

}  // namespace Telk
