#pragma once

#include <string>

namespace Telk {

// The two keys of the alignment-data transport form: the RC4 key of its
// 5-byte check value, and the prefix that, followed by the check value, keys
// the RC4 stream over the payload. Every copy of the application and every
// stored model uses the same values; they are settings only so that nothing
// is built into the code.
//
// The check value is an integrity check against accidents (a truncated or
// garbled text, a stray edit), not a protection: anyone holding these keys,
// which are no secret, reads and forges the form.
struct TransportCipherKeys {
    static constexpr const char* kDefaultCheckKey = "vormelka";
    static constexpr const char* kDefaultKeyPrefix = "pruq";

    std::string checkKey = kDefaultCheckKey;
    std::string keyPrefix = kDefaultKeyPrefix;
};

}  // namespace Telk
