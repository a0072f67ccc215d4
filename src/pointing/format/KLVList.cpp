/*
 * Encodes and decodes key-length-value lists. Each item is an 8-byte header of a 4-byte
 * little-endian key, one type byte and a 3-byte little-endian length, followed by the value bytes.
 * decode rebuilds items_ from such bytes and encode writes them back. The typed getters check type
 * and length before converting a value, and the putters encode a value and then replace or append
 * the keyed item. Key lookups go through find, whose -1 for a missing key makes the positional
 * getters return empty.
 */
#include "pointing/format/KLVList.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

namespace Telk {

namespace {

// Key 4 + type 1 + length 3 bytes.
constexpr std::size_t kHeaderSize = 8;

}  // namespace

// Empty bytes give an empty list. A truncated header or value, or a repeated key other than
// kUnkeyed, makes the whole decode return empty.
Nullable<KLVList> KLVList::decode(const CBytes& bytes)
{
    KLVList list;
    const std::size_t n = bytes.size();
    if (n == 0)
        return list;
    const unsigned char* d = bytes.data();
    std::unordered_set<std::int32_t> seen;
    std::size_t p = 0;
    for (;;) {
        // Also refuses a tail too short for a header, e.g. 5 bytes left over after the last value.
        if (p + kHeaderSize > n)
            return {};
        const std::int32_t key = bytes.SliceLen(p, 4).BytesLE_Int();
        // Kept as the raw byte, so unknown type codes survive decode.
        const int type = d[p + 4];
        const auto len = static_cast<std::size_t>(bytes.SliceLen(p + 5, 3).BytesLE_Int());
        // kUnkeyed items may repeat; any other key seen twice rejects the input.
        if (key != kUnkeyed && !seen.insert(key).second)
            return {};
        // End of this item's value: a header at p = 0 with len 4 gives e = 12.
        const std::size_t e = p + kHeaderSize + len;
        if (e > n)
            return {};
        list.items_.push_back({key, type, CBytes(std::vector<unsigned char>(d + p + kHeaderSize, d + e))});
        // Ending exactly at n is the only successful exit; otherwise the loop reads the next
        // header at e.
        if (e == n)
            return list;
        p = e;
    }
}

CBytes KLVList::encode() const
{
    // Sizes are checked before any byte is written, so a too-long value throws with nothing
    // emitted, and the buffer is reserved once.
    std::size_t total = 0;
    for (const Item& it : items_) {
        // A longer value would wrap its length field and corrupt everything
        // after it.
        if (it.value.size() > kMaxValueSize)
            throw std::length_error("KLV value too long");
        total += kHeaderSize + it.value.size();
    }
    CBytes out;
    out.vec().reserve(total);
    for (const Item& it : items_) {
        out.Append(CBytes::Int_BytesLE(it.key, 4));
        // Only the low byte of the type is written.
        out.push_back(static_cast<unsigned char>(it.type & 0xFF));
        out.Append(CBytes::Int_BytesLE(static_cast<int>(it.value.size()), 3));
        out.Append(it.value);
    }
    return out;
}

bool KLVList::hasValue(std::int32_t key) const { return find(key) >= 0; }

// Returns the first match; decode and put keep keys other than kUnkeyed unique.
int KLVList::find(std::int32_t key) const
{
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].key == key)
            return static_cast<int>(i);
    return -1;
}

// Empty when pos is out of range (including find's -1), when the stored type differs, or when a
// required length is not met. An unset length accepts any size.
Nullable<CBytes> KLVList::get(int pos, KLVItemType type, Nullable<std::size_t> length) const
{
    if (pos < 0 || pos >= size())
        return {};
    const Item& it = items_[static_cast<std::size_t>(pos)];
    if (it.type != static_cast<int>(type))
        return {};
    if (length.hasValue() && it.value.size() != length.value())
        return {};
    return it.value;
}

Nullable<CBytes> KLVList::getPosBytes(int pos) const { return get(pos, KLVItemType::Bytes); }

Nullable<std::int32_t> KLVList::getPosInt(int pos) const
{
    // Int and Float require exactly 4 bytes, Long and Double 8.
    const Nullable<CBytes> v = get(pos, KLVItemType::Int, std::size_t{4});
    if (!v)
        return {};
    return static_cast<std::int32_t>(v.value().BytesLE_Int());
}

Nullable<std::int64_t> KLVList::getPosLong(int pos) const
{
    const Nullable<CBytes> v = get(pos, KLVItemType::Long, std::size_t{8});
    if (!v)
        return {};
    return static_cast<std::int64_t>(v.value().BytesLE_Long());
}

Nullable<float> KLVList::getPosFloat(int pos) const
{
    const Nullable<CBytes> v = get(pos, KLVItemType::Float, std::size_t{4});
    if (!v)
        return {};
    return v.value().BytesLE_Float();
}

Nullable<double> KLVList::getPosDouble(int pos) const
{
    const Nullable<CBytes> v = get(pos, KLVItemType::Double, std::size_t{8});
    if (!v)
        return {};
    return v.value().BytesLE_Double();
}

Nullable<KLVList> KLVList::getPosKLVList(int pos) const
{
    // Decoded afresh on each read; a malformed nested encoding yields empty.
    const Nullable<CBytes> v = get(pos, KLVItemType::KLVList);
    if (!v)
        return {};
    return decode(v.value());
}

Nullable<std::string> KLVList::getPosString(int pos) const
{
    const Nullable<CBytes> v = get(pos, KLVItemType::String);
    if (!v)
        return {};
    return v.value().StdString();
}

// Checks only the type; the stored bytes are never read.
Nullable<std::string> KLVList::getPosLegacyWString(int pos) const
{
    if (!get(pos, KLVItemType::LegacyWString))
        return {};
    return std::string();
}

Nullable<CBytes> KLVList::getBytes(std::int32_t key) const { return getPosBytes(find(key)); }
Nullable<std::int32_t> KLVList::getInt(std::int32_t key) const { return getPosInt(find(key)); }
Nullable<std::int64_t> KLVList::getLong(std::int32_t key) const { return getPosLong(find(key)); }
Nullable<float> KLVList::getFloat(std::int32_t key) const { return getPosFloat(find(key)); }
Nullable<double> KLVList::getDouble(std::int32_t key) const { return getPosDouble(find(key)); }
Nullable<KLVList> KLVList::getKLVList(std::int32_t key) const { return getPosKLVList(find(key)); }
Nullable<std::string> KLVList::getString(std::int32_t key) const { return getPosString(find(key)); }

// The default covers a missing key, a wrong type and a wrong length alike.
CBytes KLVList::getBytes(std::int32_t key, const CBytes& def) const { return getBytes(key).valueOr(def); }
std::int32_t KLVList::getInt(std::int32_t key, std::int32_t def) const { return getInt(key).valueOr(def); }
std::int64_t KLVList::getLong(std::int32_t key, std::int64_t def) const { return getLong(key).valueOr(def); }
float KLVList::getFloat(std::int32_t key, float def) const { return getFloat(key).valueOr(def); }
double KLVList::getDouble(std::int32_t key, double def) const { return getDouble(key).valueOr(def); }
KLVList KLVList::getKLVList(std::int32_t key, const KLVList& def) const { return getKLVList(key).valueOr(def); }
std::string KLVList::getString(std::int32_t key, const std::string& def) const { return getString(key).valueOr(def); }

// An existing keyed item keeps its position. Unkeyed items are always appended and so can repeat.
void KLVList::put(std::int32_t key, KLVItemType type, const CBytes& value)
{
    if (key != kUnkeyed) {
        const int pos = find(key);
        if (pos >= 0) {
            items_[static_cast<std::size_t>(pos)].value = value;
            return;
        }
    }
    items_.push_back({key, static_cast<int>(type), value});
}

void KLVList::putBytes(std::int32_t key, const CBytes& value) { put(key, KLVItemType::Bytes, value); }
void KLVList::putInt(std::int32_t key, std::int32_t value) { put(key, KLVItemType::Int, CBytes::Int_BytesLE(value, 4)); }

void KLVList::putLong(std::int32_t key, std::int64_t value)
{
    put(key, KLVItemType::Long, CBytes::Long_BytesLE(value, 8));
}

void KLVList::putFloat(std::int32_t key, float value) { put(key, KLVItemType::Float, CBytes::Float_BytesLE(value)); }

void KLVList::putDouble(std::int32_t key, double value)
{
    put(key, KLVItemType::Double, CBytes::Double_BytesLE(value));
}

// The nested list is encoded now, so a too-long value inside it throws at this call.
void KLVList::putKLVList(std::int32_t key, const KLVList& value) { put(key, KLVItemType::KLVList, value.encode()); }
void KLVList::putString(std::int32_t key, const std::string& value) { put(key, KLVItemType::String, CBytes(value)); }

}  // namespace Telk
