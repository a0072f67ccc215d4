#pragma once

#include <QObject>

namespace Telk {

// The kinds of star alignment; QML AlignmentType.
namespace AlignmentType_ {
Q_NAMESPACE
enum E {
    Star1 = 1,
    Star2 = 2,
    Star3 = 3,
    // The user points at the first (bright) star by hand; the second follows by Go-To.
    BrightestStar = 4,
    // The user levels the tube and points it north; two stars follow by Go-To.
    NorthLevel = 5,
};
Q_ENUM_NS(E)
inline int format_as(E e) { return static_cast<int>(e); }

// How many stars an alignment of that kind takes: 1, 2, 3, 2, 2; anything
// else counts as one.
inline unsigned starsNeeded(E type)
{
    static constexpr unsigned kByType[] = {2, 3, 2, 2};
    const int i = static_cast<int>(type) - 2;
    return i >= 0 && i < 4 ? kByType[i] : 1u;
}
}  // namespace AlignmentType_

}  // namespace Telk
