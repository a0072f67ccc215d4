#include "pointing/format/TransportCipher.h"

#include <utility>

namespace Telk {

TransportCipher::TransportCipher(const unsigned char* key, std::size_t keyLen)
{
    static const unsigned char kZero = 0;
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

unsigned char TransportCipher::next()
{
    i_ = (i_ + 1) & 0xFF;
    j_ = (j_ + s_[i_]) & 0xFF;
    std::swap(s_[i_], s_[j_]);
    return s_[(s_[i_] + s_[j_]) & 0xFF];
}

std::array<unsigned char, 5> TransportCipher::checkValue(const CBytes& data, const std::string& key)
{
    TransportCipher rc4(reinterpret_cast<const unsigned char*>(key.data()), key.size());
    std::array<unsigned char, 5> out{0, 0, 0, 0, 0};
    for (std::size_t p = 0; p < data.size(); ++p)
        out[p % 5] ^= data[p] ^ rc4.next();
    return out;
}

void TransportCipher::apply(CBytes& data, const CBytes& key)
{
    TransportCipher rc4(key.data(), key.size());
    for (std::size_t p = 0; p < data.size(); ++p)
        data[p] ^= rc4.next();
}

}  // namespace Telk
