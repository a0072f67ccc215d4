/*
 * Implements RC4: the constructor runs the key schedule into s_, and stream hands each keystream
 * byte to a callback. apply XORs the stream into the data; checkValue XORs data with it and folds
 * the result into five bytes. Each call builds its own cipher, so every stream starts afresh from
 * the key and no state is kept between calls.
 */
#include "pointing/format/TransportCipher.h"

#include <utility>

namespace Telk {

TransportCipher::TransportCipher(const unsigned char* key, std::size_t keyLen)
{
    static const unsigned char kZero = 0;
    // key[i % keyLen] needs keyLen of at least 1, hence the single zero byte.
    if (keyLen == 0) {
        key = &kZero;
        keyLen = 1;
    }
    for (unsigned i = 0; i < 256; ++i)
        s_[i] = static_cast<unsigned char>(i);
    unsigned j = 0;
    for (unsigned i = 0; i < 256; ++i) {
        j = (j + s_[i] + key[i % keyLen]) & 0xFF;
        std::swap(s_[i], s_[j]);
    }
}

template <typename F>
void TransportCipher::stream(std::size_t n, F f)
{
    // Locals rather than members: the byte stores into s_ would otherwise
    // force i and j back to memory on every step.
    unsigned char* s = s_;
    unsigned i = 0;
    unsigned j = 0;
    for (std::size_t p = 0; p < n; ++p) {
        i = (i + 1) & 0xFF;
        const unsigned char si = s[i];
        j = (j + si) & 0xFF;
        const unsigned char sj = s[j];
        s[i] = sj;
        s[j] = si;
        f(p, s[(si + sj) & 0xFF]);
    }
}

std::array<unsigned char, 5> TransportCipher::checkValue(const CBytes& data, const std::string& key)
{
    TransportCipher rc4(reinterpret_cast<const unsigned char*>(key.data()), key.size());
    std::array<unsigned char, 5> out{0, 0, 0, 0, 0};
    const unsigned char* d = data.data();
    std::size_t slot = 0;
    rc4.stream(data.size(), [&](std::size_t p, unsigned char k) {
        // Byte p lands in slot p mod 5: with 7 bytes, bytes 5 and 6 fold into slots 0 and 1 again.
        out[slot] ^= d[p] ^ k;
        if (++slot == 5)
            slot = 0;
    });
    return out;
}

void TransportCipher::apply(CBytes& data, const CBytes& key)
{
    TransportCipher rc4(key.data(), key.size());
    unsigned char* d = data.data();
    // Running this twice with the same key restores the data, since both runs XOR the same
    // keystream.
    rc4.stream(data.size(), [d](std::size_t p, unsigned char k) { d[p] ^= k; });
}

}  // namespace Telk
