#pragma once

#include <array>
#include <string>

#include "core/values/CBytes.h"

namespace Telk {

// RC4 keystream (no bytes dropped) and the 5-byte check value built from it.
class TransportCipher {
public:
    // The XOR, folded into five bytes (byte p mod 5), of data and the
    // keystream of `key`. Five zero bytes for no data. An empty key counts as
    // the key of one zero byte.
    static std::array<unsigned char, 5> checkValue(const CBytes& data, const std::string& key);
    // Enciphers or deciphers in place (the same operation).
    static void apply(CBytes& data, const CBytes& key);

private:
    explicit TransportCipher(const unsigned char* key, std::size_t keyLen);
    // Calls f(p, k) for p = 0 .. n - 1 with the keystream byte k.
    template <typename F>
    void stream(std::size_t n, F f);

    unsigned char s_[256];
};

}  // namespace Telk
