#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/values/CBytes.h"
#include "core/values/Nullable.h"
#include "pointing/format/KLVItemType.h"

namespace Telk {

// An ordered list of key-length-value items, the binary container of the
// stored and exchanged models. Encoded, each item is: key (4 bytes, signed,
// little-endian), type code (1 byte), value length (3 bytes, unsigned,
// little-endian), the value; items follow one another with nothing before,
// between or after them. Key -1 marks unkeyed elements (arrays) and may
// repeat; every other key occurs at most once.
//
// Reads never throw: a missing key, a wrong type code or a wrong size give
// an empty Nullable (or the given default).
class KLVList {
public:
    static constexpr std::int32_t kUnkeyed = -1;
    // The largest value the 24-bit length field can carry.
    static constexpr std::size_t kMaxValueSize = 0xFFFFFF;

    struct Item {
        std::int32_t key = kUnkeyed;
        int type = 0;
        CBytes value;
    };

    // Empty on a short header, a value running past the end or a repeated
    // key; zero bytes are a present, empty list.
    static Nullable<KLVList> decode(const CBytes& bytes);
    // Throws std::length_error when a value is kMaxValueSize + 1 bytes or
    // more: its length would not fit the field.
    CBytes encode() const;

    bool hasValue(std::int32_t key) const;
    // Position of the first item with the key, or -1.
    int find(std::int32_t key) const;
    int size() const { return static_cast<int>(items_.size()); }
    const std::vector<Item>& items() const { return items_; }

    // The value of the item at pos when its type code is `type` and, when
    // given, its size is `length`.
    Nullable<CBytes> get(int pos, KLVItemType type, Nullable<std::size_t> length = {}) const;

    Nullable<CBytes> getPosBytes(int pos) const;
    Nullable<std::int32_t> getPosInt(int pos) const;
    Nullable<std::int64_t> getPosLong(int pos) const;
    Nullable<float> getPosFloat(int pos) const;
    Nullable<double> getPosDouble(int pos) const;
    Nullable<KLVList> getPosKLVList(int pos) const;
    Nullable<std::string> getPosString(int pos) const;
    Nullable<std::string> getPosLegacyWString(int pos) const;

    Nullable<CBytes> getBytes(std::int32_t key) const;
    Nullable<std::int32_t> getInt(std::int32_t key) const;
    Nullable<std::int64_t> getLong(std::int32_t key) const;
    Nullable<float> getFloat(std::int32_t key) const;
    Nullable<double> getDouble(std::int32_t key) const;
    Nullable<KLVList> getKLVList(std::int32_t key) const;
    Nullable<std::string> getString(std::int32_t key) const;

    CBytes getBytes(std::int32_t key, const CBytes& def) const;
    std::int32_t getInt(std::int32_t key, std::int32_t def) const;
    std::int64_t getLong(std::int32_t key, std::int64_t def) const;
    float getFloat(std::int32_t key, float def) const;
    double getDouble(std::int32_t key, double def) const;
    KLVList getKLVList(std::int32_t key, const KLVList& def) const;
    std::string getString(std::int32_t key, const std::string& def) const;

    // Key -1 appends. Another key replaces the value of its item in place;
    // that item keeps its position and its type code. A new key appends.
    void put(std::int32_t key, KLVItemType type, const CBytes& value);
    void putBytes(std::int32_t key, const CBytes& value);
    void putInt(std::int32_t key, std::int32_t value);
    void putLong(std::int32_t key, std::int64_t value);
    void putFloat(std::int32_t key, float value);
    void putDouble(std::int32_t key, double value);
    void putKLVList(std::int32_t key, const KLVList& value);
    void putString(std::int32_t key, const std::string& value);

private:
    std::vector<Item> items_;
};

}  // namespace Telk
