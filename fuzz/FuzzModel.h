#pragma once

// A pointing-model record list in the outer form a sending copy writes:
// check value and cipher as TransportAlignmentData makes them. Raw input
// rarely passes the check value; sealed, it reaches the record parser.
#include "pointing/format/FourCC.h"
#include "pointing/format/KLVList.h"
#include "pointing/format/TransportCipher.h"
#include "pointing/format/TransportCipherKeys.h"

namespace fuzz {

inline Telk::CBytes sealed(const Telk::CBytes& record, const Telk::TransportCipherKeys& keys = {})
{
    using namespace Telk;
    CBytes payload = record;
    const auto v = TransportCipher::checkValue(payload, keys.checkKey);
    const CBytes check(v.data(), static_cast<unsigned long>(v.size()));
    payload.Append(check);
    CBytes key(keys.keyPrefix);
    key.Append(check);
    TransportCipher::apply(payload, key);
    CBytes dtsp = check;
    dtsp.Append(payload);
    KLVList outer;
    outer.putInt(fourCC("mtvr"), 0);
    outer.putBytes(fourCC("dtsp"), dtsp);
    return outer.encode();
}

}  // namespace fuzz
