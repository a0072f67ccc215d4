#pragma once

// A record list sealed as the outer list a sending copy writes: version,
// then the check value V and RC4(B + V). Lets a test (or a fuzz target)
// reach the record parser with records of its own.
#include <array>

#include "core/values/CBytes.h"
#include "pointing/format/FourCC.h"
#include "pointing/format/KLVList.h"
#include "pointing/format/TransportCipher.h"
#include "pointing/format/TransportCipherKeys.h"

namespace pointingtest {

inline Telk::CBytes seal(const Telk::CBytes& b, int version = 0, const Telk::TransportCipherKeys& keys = {})
{
    using namespace Telk;
    const std::array<unsigned char, 5> v = TransportCipher::checkValue(b, keys.checkKey);
    const CBytes check(v.data(), 5);
    CBytes payload = b;
    payload.Append(check);
    CBytes key(keys.keyPrefix);
    key.Append(check);
    TransportCipher::apply(payload, key);
    CBytes dtsp = check;
    dtsp.Append(payload);
    KLVList outer;
    outer.putInt(fourCC("mtvr"), version);
    outer.putBytes(fourCC("dtsp"), dtsp);
    return outer.encode();
}

}  // namespace pointingtest
