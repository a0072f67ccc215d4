// Base64 text as it comes in a shared pointing model or a URL: decoding any
// text either throws the one documented error or gives bytes that encode
// back to a text decoding to the same bytes, in both alphabets and the
// line-broken forms.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "FuzzSupport.h"
#include "core/values/Base64.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (bool removeLinebreaks : {false, true}) {
        std::string bytes;
        try {
            bytes = base64_decode(text, removeLinebreaks);
        } catch (const std::runtime_error&) {
            continue;
        }
        fuzz::check(bytes.size() <= (text.size() / 4 + 1) * 3, "decoded longer than the text allows");
        for (bool url : {false, true})
            fuzz::check(base64_decode(base64_encode(bytes, url)) == bytes, "decode(encode(b)) != b");
        fuzz::check(base64_decode(base64_encode_pem(bytes), true) == bytes, "PEM form does not round-trip");
        fuzz::check(base64_decode(base64_encode_mime(bytes), true) == bytes, "MIME form does not round-trip");
    }
    // Any bytes round-trip through every encoder.
    fuzz::check(base64_decode(base64_encode(text)) == text, "raw bytes do not round-trip");
    return 0;
}
