/*
 * Encodes bytes as base64 by turning each three bytes into four characters from the standard or
 * URL-safe alphabet, then padding a one- or two-byte tail. The PEM and MIME forms break the text
 * into lines of 64 or 76 characters. Decoding first drops newlines if asked. It then reads groups
 * of four characters, maps either alphabet through decodeChar, and ends a group early at a pad
 * character or at the end of the text.
 */
#include "core/values/Base64.h"

#include <stdexcept>

namespace {

// The two alphabets share their first 62 characters and differ only at indexes 62 and 63.
const char kStd[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
const char kUrl[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Maps both alphabets at once, so '+' and '-' both give 62 and '/' and '_' both give 63. Any other
// character throws, including '=', '\r' and a newline that was not removed.
unsigned int decodeChar(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+' || c == '-')
        return 62;
    if (c == '/' || c == '_')
        return 63;
    throw std::runtime_error("Input is not valid base64-encoded data.");
}

// '.' counts as padding because the URL-safe encoder pads with it.
bool isPad(unsigned char c) { return c == '=' || c == '.'; }

// Inserts a newline after every lineLen characters, with none after the last line. For example,
// 130 characters with lineLen 64 get newlines at 64 and 129, giving lines of 64, 64 and 2. pos
// steps by lineLen + 1 because each insertion shifts the rest of the text by one.
std::string insertLineBreaks(std::string s, size_t lineLen)
{
    if (s.size() <= lineLen)
        return s;
    size_t pos = lineLen;
    while (pos < s.size()) {
        s.insert(pos, "\n");
        pos += lineLen + 1;
    }
    return s;
}

}  // namespace

std::string base64_encode(const unsigned char* data, size_t len, bool url)
{
    if (len == 0)
        return {};
    const char* A = url ? kUrl : kStd;
    const char P = url ? '.' : '=';
    std::string out;
    // The exact padded length: 5 bytes give (7 / 3) * 4 = 8 characters.
    out.reserve((len + 2) / 3 * 4);
    size_t i = 0;
    // i + 2 < len takes whole groups only. For len 5 the loop runs once, and the two bytes left go
    // to the tail branches below.
    for (; i + 2 < len; i += 3) {
        const unsigned b0 = data[i], b1 = data[i + 1], b2 = data[i + 2];
        out += A[b0 >> 2];
        out += A[((b0 & 3) << 4) | (b1 >> 4)];
        out += A[((b1 & 15) << 2) | (b2 >> 6)];
        out += A[b2 & 63];
    }
    // Two tail bytes give three characters and one pad. For example, 'M' (77) and 'a' (97) give
    // indexes 19, 22 and 4, which is "TWE=".
    if (len - i == 2) {
        const unsigned b0 = data[i], b1 = data[i + 1];
        out += A[b0 >> 2];
        out += A[((b0 & 3) << 4) | (b1 >> 4)];
        out += A[(b1 & 15) << 2];
        out += P;
    } else if (len - i == 1) {
        const unsigned b0 = data[i];
        out += A[b0 >> 2];
        out += A[(b0 & 3) << 4];
        out += P;
        out += P;
    }
    return out;
}

std::string base64_encode(const std::string& s, bool url)
{
    return base64_encode(reinterpret_cast<const unsigned char*>(s.data()), s.size(), url);
}

std::string base64_encode(std::string_view s, bool url)
{
    return base64_encode(reinterpret_cast<const unsigned char*>(s.data()), s.size(), url);
}

std::string base64_encode_pem(const std::string& s) { return insertLineBreaks(base64_encode(s, false), 64); }
std::string base64_encode_pem(std::string_view s) { return insertLineBreaks(base64_encode(s, false), 64); }
std::string base64_encode_mime(const std::string& s) { return insertLineBreaks(base64_encode(s, false), 76); }
std::string base64_encode_mime(std::string_view s) { return insertLineBreaks(base64_encode(s, false), 76); }

std::string base64_decode(std::string_view s, bool remove_linebreaks)
{
    if (s.empty())
        return {};
    // Only '\n' is stripped, so a '\r' left in the text makes decodeChar throw.
    if (remove_linebreaks) {
        std::string copy;
        copy.reserve(s.size());
        for (char c : s)
            if (c != '\n')
                copy += c;
        return base64_decode(std::string_view(copy), false);
    }
    std::string out;
    out.reserve(s.size() / 4 * 3 + 2);
    const size_t n = s.size();
    // Reads groups of up to four characters, so a final group of two or three decodes as unpadded
    // input. For example, "TWE" gives d0 = 19 and d1 = 22, hence (19 << 2) + 1 = 77 'M'. Then d2 =
    // 4 gives (6 << 4) + 1 = 97 'a'.
    for (size_t pos = 0; pos < n; pos += 4) {
        // A lone leftover character (length 1 mod 4) cannot make a byte, so it throws.
        if (pos + 1 >= n)
            throw std::runtime_error("Input is not valid base64-encoded data.");
        const unsigned d0 = decodeChar(static_cast<unsigned char>(s[pos]));
        const unsigned d1 = decodeChar(static_cast<unsigned char>(s[pos + 1]));
        out += static_cast<char>((d0 << 2) + ((d1 & 48) >> 4));
        // A pad in the third place ends the group, and whatever follows within the group is not
        // read.
        if (pos + 2 < n && !isPad(static_cast<unsigned char>(s[pos + 2]))) {
            const unsigned d2 = decodeChar(static_cast<unsigned char>(s[pos + 2]));
            out += static_cast<char>(((d1 & 15) << 4) + ((d2 & 60) >> 2));
            if (pos + 3 < n && !isPad(static_cast<unsigned char>(s[pos + 3]))) {
                const unsigned d3 = decodeChar(static_cast<unsigned char>(s[pos + 3]));
                out += static_cast<char>(((d2 & 3) << 6) + d3);
            }
        }
    }
    return out;
}

std::string base64_decode(const std::string& s, bool remove_linebreaks)
{
    return base64_decode(std::string_view(s), remove_linebreaks);
}
