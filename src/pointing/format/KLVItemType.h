#pragma once

namespace Telk {

// Type code of a key-length-value item, written as one byte. Codes outside
// this list survive a decode and are refused only by the typed reads.
enum class KLVItemType : int {
    Bytes = 0,          // any bytes
    Int = 1,            // 4 bytes, signed, little-endian
    Long = 2,           // 8 bytes, signed, little-endian
    Float = 3,          // 4 bytes, IEEE-754, little-endian
    Double = 4,         // 8 bytes, IEEE-754, little-endian
    KLVList = 5,        // an encoded nested list
    String = 6,         // the text's bytes, no terminator
    LegacyWString = 7,  // read only: reads as an empty text
};

inline int format_as(KLVItemType t) { return static_cast<int>(t); }

}  // namespace Telk
