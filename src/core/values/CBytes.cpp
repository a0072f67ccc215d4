/*
 * Implements a byte string kept in one vector, with clamped slicing and appending from C strings
 * and buffers. It also does uppercase hex (B16) coding, C-literal escaping for logs, and
 * conversion between numbers and byte sequences in either byte order. Integer writers go through
 * writeBytes and readers through lowBytes, which cap the width at 4 bytes for int and 8 for long
 * long. The hex readers first decode with B16Decode and then reuse the byte readers.
 */
#include "core/values/CBytes.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace Telk {

namespace {
// Size of the per-thread buffer in CStringDump, including the terminating zero.
constexpr size_t kDumpBufSize = 256;

// Reads at most maxWidth leading bytes and ignores the rest; empty input gives 0. For example,
// {0x01, 0x02} big-endian gives (0x01 << 8) | 0x02 = 0x0102, and little-endian gives 0x0201.
unsigned long long lowBytes(const std::vector<unsigned char>& v, bool be, size_t maxWidth)
{
    const size_t n = std::min(v.size(), maxWidth);
    unsigned long long r = 0;
    for (size_t k = 0; k < n; ++k) {
        const unsigned long long b = v[k];
        r |= be ? b << (8 * (n - 1 - k)) : b << (8 * k);
    }
    return r;
}

// Emits the low n bytes of v, with n capped at maxWidth; n = 0 gives an empty value. For example,
// v = 0x0102 with n = 2, big-endian: k = 0 shifts by 8 for 0x01, k = 1 shifts by 0 for 0x02. With
// n = 3 a leading 0x00 is added.
CBytes writeBytes(unsigned long long v, unsigned int n, unsigned int maxWidth, bool be)
{
    n = std::min(n, maxWidth);
    std::vector<unsigned char> out(n);
    for (unsigned int k = 0; k < n; ++k) {
        const unsigned int shift = be ? 8 * (n - 1 - k) : 8 * k;
        out[k] = static_cast<unsigned char>((v >> shift) & 0xFF);
    }
    return CBytes(std::move(out));
}
}  // namespace

// A null pointer gives an empty value; otherwise the bytes up to, not including, the first zero
// are copied.
CBytes::CBytes(const char* s)
{
    if (s)
        v_.assign(s, s + std::strlen(s));
}

// A null pointer or zero length gives an empty value; otherwise n bytes are copied, zeros
// included.
CBytes::CBytes(const unsigned char* p, unsigned long n)
{
    if (p && n)
        v_.assign(p, p + n);
}

CBytes::CBytes(const char* p, unsigned long n)
{
    if (p && n)
        v_.assign(p, p + n);
}

CBytes::CBytes(const std::string& s) : v_(s.begin(), s.end()) {}

// from > to throws before any clamping. After clamping, a start past the end yields empty. For
// example, with size 5, Slice(3, 10) gives bytes 3 and 4, and Slice(7, 10) gives nothing.
CBytes CBytes::Slice(unsigned long from, unsigned long to) const
{
    if (from > to)
        throw std::length_error("CBytes::Slice: from > to");
    to = std::min<unsigned long>(to, v_.size());
    from = std::min(from, to);
    return CBytes(std::vector<unsigned char>(v_.begin() + from, v_.begin() + to));
}

// Never throws: from is clamped to size, then len to what remains. For example, with size 5,
// SliceLen(3, 10) takes min(10, 2) = 2 bytes.
CBytes CBytes::SliceLen(unsigned long from, unsigned long len) const
{
    from = std::min<unsigned long>(from, v_.size());
    len = std::min<unsigned long>(len, v_.size() - from);
    return CBytes(std::vector<unsigned char>(v_.begin() + from, v_.begin() + from + len));
}

CBytes& CBytes::Append(const CBytes& other)
{
    // Self-append copies first, because vector::insert requires that the source range not lie in
    // the vector itself.
    if (&other == this) {
        const std::vector<unsigned char> copy = v_;
        v_.insert(v_.end(), copy.begin(), copy.end());
    } else {
        v_.insert(v_.end(), other.v_.begin(), other.v_.end());
    }
    return *this;
}

CBytes& CBytes::Append(const char* s)
{
    if (s)
        v_.insert(v_.end(), s, s + std::strlen(s));
    return *this;
}

CBytes& CBytes::Append(const unsigned char* p, unsigned int n)
{
    if (p && n)
        v_.insert(v_.end(), p, p + n);
    return *this;
}

CBytes& CBytes::Append(const char* p, unsigned int n)
{
    if (p && n)
        v_.insert(v_.end(), p, p + n);
    return *this;
}

// Two uppercase hex digits per byte, high nibble first, so 0x3A becomes "3A".
CBytes CBytes::B16Encode() const
{
    std::vector<unsigned char> out(v_.size() * 2);
    for (size_t i = 0; i < v_.size(); ++i) {
        out[2 * i] = Nib_B16(v_[i] >> 4);
        out[2 * i + 1] = Nib_B16(v_[i] & 0x0F);
    }
    return CBytes(std::move(out));
}

// Odd length or any non-hex character returns false, and lowercase digits fail too. out is
// assigned only after the whole input decodes, so on failure it keeps its old bytes.
bool CBytes::B16Decode(CBytes& out) const
{
    if (v_.size() % 2 != 0)
        return false;
    std::vector<unsigned char> r(v_.size() / 2);
    for (size_t i = 0; i < r.size(); ++i) {
        unsigned char hi, lo;
        if (!B16_Nib(v_[2 * i], hi) || !B16_Nib(v_[2 * i + 1], lo))
            return false;
        r[i] = static_cast<unsigned char>((hi << 4) | lo);
    }
    out.v_ = std::move(r);
    return true;
}

// Named escapes for bytes 7 to 13, backslash and both quotes; printable ASCII passes through as
// is. Every other byte, zero included, becomes \x with two uppercase digits. terminate appends a
// zero byte.
CBytes CBytes::CStringLiteral(bool terminate) const
{
    std::vector<unsigned char> out;
    out.reserve(v_.size() * 2 + 1);
    auto put2 = [&out](char a, char b) {
        out.push_back(static_cast<unsigned char>(a));
        out.push_back(static_cast<unsigned char>(b));
    };
    for (unsigned char c : v_) {
        switch (c) {
        case 7: put2('\\', 'a'); break;
        case 8: put2('\\', 'b'); break;
        case 12: put2('\\', 'f'); break;
        case 10: put2('\\', 'n'); break;
        case 13: put2('\\', 'r'); break;
        case 9: put2('\\', 't'); break;
        case 11: put2('\\', 'v'); break;
        case '\\': put2('\\', '\\'); break;
        case '\'': put2('\\', '\''); break;
        case '"': put2('\\', '"'); break;
        default:
            if (c >= 32 && c <= 126) {
                out.push_back(c);
            } else {
                put2('\\', 'x');
                out.push_back(Nib_B16(c >> 4));
                out.push_back(Nib_B16(c & 0x0F));
            }
        }
    }
    if (terminate)
        out.push_back(0);
    return CBytes(std::move(out));
}

const char* CBytes::CStringDump() const
{
    // One buffer per thread, so each call overwrites the text the same thread got from its
    // previous call.
    thread_local char buf[kDumpBufSize];
    // Escaping never shrinks the text and adds a zero, so more than 256 bytes can never fit.
    if (v_.size() > kDumpBufSize)
        return nullptr;
    const CBytes lit = CStringLiteral(true);
    // The limit includes the terminating zero. For example, 100 bytes that each escape as \xNN
    // make 401 bytes, so the result is nullptr.
    if (lit.size() > kDumpBufSize)
        return nullptr;
    std::memcpy(buf, lit.data(), lit.size());
    return buf;
}

const char* CBytes::CStringDumpSafe() const
{
    const char* s = CStringDump();
    return s ? s : "<too long to show>";
}

// The int is cast to unsigned int and n is capped at 4, so Int_BytesBE(-1, 6) yields just four
// 0xFF bytes.
CBytes CBytes::Int_BytesBE(int v, unsigned int n) { return writeBytes(static_cast<unsigned int>(v), n, 4, true); }
CBytes CBytes::Int_BytesLE(int v, unsigned int n) { return writeBytes(static_cast<unsigned int>(v), n, 4, false); }
CBytes CBytes::Long_BytesBE(long long v, unsigned int n) { return writeBytes(static_cast<unsigned long long>(v), n, 8, true); }
CBytes CBytes::Long_BytesLE(long long v, unsigned int n) { return writeBytes(static_cast<unsigned long long>(v), n, 8, false); }
CBytes CBytes::Int_B16BE(int v, unsigned int n) { return Int_BytesBE(v, n).B16Encode(); }
CBytes CBytes::Int_B16LE(int v, unsigned int n) { return Int_BytesLE(v, n).B16Encode(); }
CBytes CBytes::Long_B16BE(long long v, unsigned int n) { return Long_BytesBE(v, n).B16Encode(); }
CBytes CBytes::Long_B16LE(long long v, unsigned int n) { return Long_BytesLE(v, n).B16Encode(); }

// Copies the float's bit pattern and writes all 4 bytes little-endian; only the little-endian form
// exists.
CBytes CBytes::Float_BytesLE(float f)
{
    unsigned int bits;
    std::memcpy(&bits, &f, 4);
    return writeBytes(bits, 4, 4, false);
}

CBytes CBytes::Double_BytesLE(double d)
{
    unsigned long long bits;
    std::memcpy(&bits, &d, 8);
    return writeBytes(bits, 8, 8, false);
}

// Only the first 4 bytes are used, and a shorter input is not sign-extended: {0xFF} gives 255.
int CBytes::BytesBE_Int() const { return static_cast<int>(static_cast<unsigned int>(lowBytes(v_, true, 4))); }
int CBytes::BytesLE_Int() const { return static_cast<int>(static_cast<unsigned int>(lowBytes(v_, false, 4))); }
long long CBytes::BytesBE_Long() const { return static_cast<long long>(lowBytes(v_, true, 8)); }
long long CBytes::BytesLE_Long() const { return static_cast<long long>(lowBytes(v_, false, 8)); }

// Fewer than 4 bytes fill the low-order bits of the pattern and leave the rest zero.
float CBytes::BytesLE_Float() const
{
    const unsigned int bits = static_cast<unsigned int>(lowBytes(v_, false, 4));
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

double CBytes::BytesLE_Double() const
{
    const unsigned long long bits = lowBytes(v_, false, 8);
    double d;
    std::memcpy(&d, &bits, 8);
    return d;
}

// If hex decoding fails, out keeps its value.
bool CBytes::B16BE_Int(int& out) const
{
    CBytes b;
    if (!B16Decode(b))
        return false;
    out = b.BytesBE_Int();
    return true;
}

bool CBytes::B16LE_Int(int& out) const
{
    CBytes b;
    if (!B16Decode(b))
        return false;
    out = b.BytesLE_Int();
    return true;
}

bool CBytes::B16BE_Long(long long& out) const
{
    CBytes b;
    if (!B16Decode(b))
        return false;
    out = b.BytesBE_Long();
    return true;
}

bool CBytes::B16LE_Long(long long& out) const
{
    CBytes b;
    if (!B16Decode(b))
        return false;
    out = b.BytesLE_Long();
    return true;
}

// Byte i counts from the least significant byte, starting at 0.
unsigned char ByteOfInt(int v, int i) { return static_cast<unsigned char>((v >> (8 * i)) & 0xFF); }
unsigned char ByteOfLong(long long v, int i) { return static_cast<unsigned char>((v >> (8 * i)) & 0xFF); }

// Only the low nibble counts, so 0x1F gives 'F'.
unsigned char Nib_B16(unsigned char nib)
{
    static const char digits[] = "0123456789ABCDEF";
    return static_cast<unsigned char>(digits[nib & 0x0F]);
}

// Uppercase only: 'a' returns false and nib is left unwritten.
bool B16_Nib(unsigned char c, unsigned char& nib)
{
    if (c >= '0' && c <= '9') {
        nib = c - '0';
        return true;
    }
    if (c >= 'A' && c <= 'F') {
        nib = c - 'A' + 10;
        return true;
    }
    return false;
}

}  // namespace Telk
