#pragma once

#include <string>

#include "astro/location/CLocation.h"
#include "core/values/CBytes.h"
#include "core/values/Nullable.h"
#include "pointing/format/MountIdentity.h"
#include "pointing/format/TransportCipherKeys.h"
#include "pointing/model/ALIGNMENT_DATA.h"
#include "pointing/model/SyncSamples.h"

namespace Telk {

// A whole pointing model in portable form: the mount it was made on, the
// model, the observer's location and the sync samples. Stored per mount in
// the settings and exchanged with other programs and copies of the
// application, so its bytes are a fixed format:
//
//   outer list: "mtvr" Int format version (0), "dtsp" Bytes = V + RC4(B + V)
//   B = the encoded record list, V = its 5-byte check value, the RC4 key the
//   key prefix followed by V.
//
// The text form is the standard Base64 of the bytes. The two keys are
// settings (TransportCipherSettings): every writer and reader takes them from
// there, so none has them as a default.
struct TransportAlignmentData {
    MountIdentity identity;
    ALIGNMENT_DATA alignmentData;
    CLocation location;
    SyncSamples samples;

    CBytes toBytes(const TransportCipherKeys& keys) const;
    // Empty for anything that does not read: bad container, version above
    // 65535, a changed byte, missing identity or matrices. A model or sample
    // with a number that is not finite, or an alignment index past the
    // samples, is refused as well (and logged). The model's mount mode comes
    // from the identity and its location from the location list.
    static Nullable<TransportAlignmentData> fromBytes(const CBytes& bytes, const TransportCipherKeys& keys);
    std::string toString(const TransportCipherKeys& keys) const;
    // Text that is not Base64 counts as no bytes.
    static Nullable<TransportAlignmentData> fromString(const std::string& text, const TransportCipherKeys& keys);

    bool operator==(const TransportAlignmentData& o) const
    {
        return identity == o.identity && alignmentData == o.alignmentData && location == o.location
            && samples == o.samples;
    }
    bool operator!=(const TransportAlignmentData& o) const { return !(*this == o); }
};

}  // namespace Telk
