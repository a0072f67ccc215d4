// A pointing model shared between copies of the application or read from
// the settings, in both forms (bytes and Base64 text). Raw input rarely
// passes the check value, so the input is also used as the record list
// itself, sealed with a correct check value and cipher as a sender would:
// that reaches the record parser. Whatever is accepted is finite, has its
// alignment indexes within its samples, and writes back to the same model.
#include <cmath>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "core/values/Base64.h"
#include "pointing/SealedRecord.h"
#include "pointing/format/TransportAlignmentData.h"

using namespace Telk;

namespace {

void checkAccepted(const Nullable<TransportAlignmentData>& tad, const TransportCipherKeys& keys)
{
    if (!tad)
        return;
    const TransportAlignmentData& t = tad.value();
    fuzz::check(t.alignmentData.isFinite(), "accepted a model with a non-finite number");
    for (const AlignSamplePair& s : t.samples.samples)
        fuzz::check(s.isFinite(), "accepted a sample with a non-finite number");
    for (std::size_t ix : t.samples.alignIndexes)
        fuzz::check(ix < t.samples.samples.size(), "accepted an alignment index past the samples");
    const Nullable<TransportAlignmentData> again = TransportAlignmentData::fromBytes(t.toBytes(keys), keys);
    fuzz::check(again.hasValue() && again.value() == t, "an accepted model does not read back the same");
    fuzz::check(TransportAlignmentData::fromString(t.toString(keys), keys).hasValue(),
                "an accepted model does not read back from its text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 65536)
        return 0;
    const TransportCipherKeys keys;
    const CBytes bytes(data, static_cast<unsigned long>(size));
    checkAccepted(TransportAlignmentData::fromBytes(bytes, keys), keys);
    checkAccepted(TransportAlignmentData::fromBytes(pointingtest::seal(bytes, 0, keys), keys), keys);
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkAccepted(TransportAlignmentData::fromString(text, keys), keys);
    return 0;
}
