#pragma once

#include <QObject>

namespace Telk {

// The order of the catalogue lists; QML CatalogSortOrder.
namespace CatalogSortOrder_ {
Q_NAMESPACE
// A fixed underlying type: QML hands over any int, and every int must be a
// value the setter can look at and turn away.
enum E : int { Vmag = 0, Name = 1, Az = 2 };
Q_ENUM_NS(E)
inline int format_as(E e) { return static_cast<int>(e); }
// Whether the value is one of the orders.
inline bool isChoice(E e)
{
    switch (e) {
    case Vmag:
    case Name:
    case Az: return true;
    }
    return false;
}
}  // namespace CatalogSortOrder_

}  // namespace Telk
