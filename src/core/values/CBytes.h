#pragma once

#include <string>
#include <vector>

namespace Telk {

// The byte string every protocol layer passes: motor-controller frames,
// transport payloads, server requests. Plain value type over a vector.
//
// Slice and SliceLen clamp to the bytes held, so that parsing input from
// outside (mount replies, network requests) can never read past the end: a
// range that runs over the end yields only the bytes that exist.
class CBytes {
public:
    using value_type = unsigned char;
    using const_iterator = std::vector<unsigned char>::const_iterator;
    using iterator = std::vector<unsigned char>::iterator;

    CBytes() = default;
    CBytes(const char* s);  // NOLINT: implicit on purpose, frames are written as literals
    CBytes(const unsigned char* p, unsigned long n);
    CBytes(const char* p, unsigned long n);
    CBytes(const std::string& s);  // NOLINT
    explicit CBytes(std::vector<unsigned char> v) : v_(std::move(v)) {}

    size_t size() const { return v_.size(); }
    bool empty() const { return v_.empty(); }
    const unsigned char* data() const { return v_.data(); }
    unsigned char* data() { return v_.data(); }
    unsigned char operator[](size_t i) const { return v_[i]; }
    unsigned char& operator[](size_t i) { return v_[i]; }
    // Bounds-checked element read: 0 past the end.
    unsigned char at(size_t i) const { return i < v_.size() ? v_[i] : 0; }
    const_iterator begin() const { return v_.begin(); }
    const_iterator end() const { return v_.end(); }
    iterator begin() { return v_.begin(); }
    iterator end() { return v_.end(); }
    const std::vector<unsigned char>& vec() const { return v_; }
    std::vector<unsigned char>& vec() { return v_; }
    void push_back(unsigned char c) { v_.push_back(c); }

    bool operator==(const CBytes& o) const { return v_ == o.v_; }
    bool operator!=(const CBytes& o) const { return v_ != o.v_; }
    bool operator<(const CBytes& o) const { return v_ < o.v_; }

    // [from, to), clamped to size(). from > to is a caller error (length_error).
    CBytes Slice(unsigned long from, unsigned long to) const;
    // len bytes from `from`, clamped to size().
    CBytes SliceLen(unsigned long from, unsigned long len) const;
    std::string StdString() const { return std::string(v_.begin(), v_.end()); }

    CBytes& Append(const CBytes& other);
    CBytes& Append(const char* s);
    CBytes& Append(const unsigned char* p, unsigned int n);
    CBytes& Append(const char* p, unsigned int n);

    CBytes B16Encode() const;
    bool B16Decode(CBytes& out) const;
    CBytes CStringLiteral(bool terminate) const;
    // Escaped text in a per-thread 256-byte buffer, or nullptr when too long.
    const char* CStringDump() const;
    // Like CStringDump but never null: a placeholder replaces a text too long
    // for the buffer, so the result can always go to a "%s".
    const char* CStringDumpSafe() const;

    static CBytes Int_BytesBE(int v, unsigned int n);
    static CBytes Int_BytesLE(int v, unsigned int n);
    static CBytes Long_BytesBE(long long v, unsigned int n);
    static CBytes Long_BytesLE(long long v, unsigned int n);
    static CBytes Int_B16BE(int v, unsigned int n);
    static CBytes Int_B16LE(int v, unsigned int n);
    static CBytes Long_B16BE(long long v, unsigned int n);
    static CBytes Long_B16LE(long long v, unsigned int n);
    static CBytes Float_BytesLE(float f);
    static CBytes Double_BytesLE(double d);

    int BytesBE_Int() const;
    int BytesLE_Int() const;
    long long BytesBE_Long() const;
    long long BytesLE_Long() const;
    float BytesLE_Float() const;
    double BytesLE_Double() const;
    bool B16BE_Int(int& out) const;
    bool B16LE_Int(int& out) const;
    bool B16BE_Long(long long& out) const;
    bool B16LE_Long(long long& out) const;

private:
    std::vector<unsigned char> v_;
};

unsigned char ByteOfInt(int v, int i);
unsigned char ByteOfLong(long long v, int i);
unsigned char Nib_B16(unsigned char nib);
bool B16_Nib(unsigned char c, unsigned char& nib);

}  // namespace Telk
