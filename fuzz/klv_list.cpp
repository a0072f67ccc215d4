// Key-length-value lists, the container of stored and shared pointing
// models: a decoded list encodes back to the same bytes, every typed read of
// every item (nested lists included) stays within the item, and the sync
// samples read from a list survive writing and reading again.
#include <cmath>
#include <cstdint>

#include "FuzzSupport.h"
#include "pointing/format/KLVList.h"
#include "pointing/model/SampleBytes.h"
#include "pointing/model/SyncSamples.h"

using namespace Telk;

namespace {

// True only when every sample pair reports itself finite; an empty sample list counts as finite.
bool finite(const SyncSamples& ss)
{
    for (const AlignSamplePair& s : ss.samples)
        if (!s.isFinite())
            return false;
    return true;
}

// Walks every item with each typed reader and recurses into items that decode as nested lists, at
// most eight levels deep, so a deeply nested input cannot exhaust the stack.
void readAll(const KLVList& list, int depth)
{
    for (int i = 0; i < list.size(); ++i) {
        const KLVList::Item& item = list.items()[static_cast<std::size_t>(i)];
        // A bytes read must succeed exactly for items of type code 0 and fail for every other
        // code.
        fuzz::check(list.getPosBytes(i).hasValue() == (item.type == 0), "bytes read ignores the type code");
        // Fixed-width reads may succeed only on values of exactly their width: 4 bytes for int, 8
        // for long.
        if (const Nullable<std::int32_t> v = list.getPosInt(i))
            fuzz::check(item.value.size() == 4, "int read from a value not 4 bytes long");
        if (const Nullable<std::int64_t> v = list.getPosLong(i))
            fuzz::check(item.value.size() == 8, "long read from a value not 8 bytes long");
        (void)list.getPosFloat(i);
        (void)list.getPosDouble(i);
        if (const Nullable<std::string> s = list.getPosString(i))
            fuzz::check(s.value().size() == item.value.size(), "string read changed the length");
        (void)list.getPosLegacyWString(i);
        if (depth < 8) {
            if (const Nullable<KLVList> nested = list.getPosKLVList(i))
                readAll(nested.value(), depth + 1);
        }
        // Keyed items must be found at their own index.
        if (item.key != KLVList::kUnkeyed)
            fuzz::check(list.find(item.key) == i, "a keyed item is not found at its place");
        (void)samplesFromBytes(item.value);
    }
    // Alignment indexes must point inside the sample list, whatever the input.
    if (const Nullable<SyncSamples> ss = SyncSamples::fromKlv(list)) {
        for (std::size_t ix : ss.value().alignIndexes)
            fuzz::check(ix < ss.value().samples.size(), "alignment index past the samples");
        // The round trip through toKlv is checked only when every sample is finite.
        if (finite(ss.value())) {
            const Nullable<SyncSamples> again = SyncSamples::fromKlv(ss.value().toKlv());
            fuzz::check(again.hasValue() && again.value() == ss.value(), "sync samples do not round-trip");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const CBytes bytes(data, static_cast<unsigned long>(size));
    const Nullable<KLVList> list = KLVList::decode(bytes);
    if (!list)
        return 0;
    // Whatever decode accepts must re-encode to the same bytes, so decode accepts each list in
    // exactly one encoding.
    fuzz::check(list.value().encode() == bytes, "decode then encode changed the bytes");
    readAll(list.value(), 0);
    return 0;
}
