/*
 * Converts SyncSamples to and from a KLV list of three items: the sample positions as packed
 * bytes, the sample names as a nested list, and the align indexes as 4-byte little-endian
 * integers. toKlv writes all three. fromKlv reads them back and refuses the record when any item
 * is absent or when an index points past the samples read from the positions.
 */
#include "pointing/model/SyncSamples.h"

#include <algorithm>

#include "core/log/MzLog.h"
#include "pointing/format/FourCC.h"
#include "pointing/model/SampleBytes.h"

namespace Telk {

namespace {
constexpr std::int32_t kPspo = fourCC("pspo");
constexpr std::int32_t kPsnm = fourCC("psnm");
constexpr std::int32_t kAnix = fourCC("anix");
}  // namespace

bool SyncSamples::isAlignIndex(std::size_t i) const
{
    return std::find(alignIndexes.begin(), alignIndexes.end(), i) != alignIndexes.end();
}

std::vector<AlignSamplePair> SyncSamples::alignList() const
{
    std::vector<AlignSamplePair> out;
    out.reserve(alignIndexes.size());
    for (std::size_t i : alignIndexes)
        out.push_back(samples.at(i));
    return out;
}

KLVList SyncSamples::toKlv() const
{
    KLVList names;
    for (const AlignSamplePair& s : samples)
        names.putString(KLVList::kUnkeyed, s.name);
    std::vector<unsigned char> indexes;
    indexes.reserve(alignIndexes.size() * 4);
    for (std::size_t i : alignIndexes) {
        const CBytes b = CBytes::Int_BytesLE(static_cast<int>(i), 4);
        indexes.insert(indexes.end(), b.begin(), b.end());
    }
    KLVList klv;
    klv.putBytes(kPspo, samplesToBytes(samples));
    klv.putKLVList(kPsnm, names);
    klv.putBytes(kAnix, CBytes(std::move(indexes)));
    return klv;
}

Nullable<SyncSamples> SyncSamples::fromKlv(const KLVList& klv)
{
    const Nullable<CBytes> positions = klv.getBytes(kPspo);
    if (!positions)
        return {};
    SyncSamples ss;
    ss.samples = samplesFromBytes(positions.value());

    const Nullable<KLVList> names = klv.getKLVList(kPsnm);
    if (!names)
        return {};
    // Names beyond the sample count are ignored. Samples beyond the name count keep the empty
    // names samplesFromBytes gives them. A name that does not read as a string stops the filling
    // there.
    const int nameCount = std::min(names.value().size(), static_cast<int>(ss.samples.size()));
    for (int i = 0; i < nameCount; ++i) {
        const Nullable<std::string> name = names.value().getPosString(i);
        if (!name)
            break;
        ss.samples[static_cast<std::size_t>(i)].name = name.value();
    }

    const Nullable<CBytes> indexes = klv.getBytes(kAnix);
    if (!indexes)
        return {};
    const CBytes& ix = indexes.value();
    // An indexes item whose length is zero or not a multiple of 4 gives no align indexes rather
    // than a refusal; for example, 6 bytes leave alignIndexes empty.
    if (ix.size() >= 4 && ix.size() % 4 == 0) {
        for (std::size_t p = 0; p < ix.size(); p += 4) {
            const auto index = static_cast<std::uint32_t>(ix.SliceLen(p, 4).BytesLE_Int());
            if (index >= ss.samples.size()) {
                MzLog("Sync samples refused: alignment index %u past %zu samples", index, ss.samples.size());
                return {};
            }
            ss.alignIndexes.push_back(index);
        }
    }
    return ss;
}

}  // namespace Telk
