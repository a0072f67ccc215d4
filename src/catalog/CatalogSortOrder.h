#pragma once

#include <QObject>

namespace Telk {

// The order of the catalogue lists; QML CatalogSortOrder.
namespace CatalogSortOrder_ {
Q_NAMESPACE
enum E { Vmag = 0, Name = 1, Az = 2 };
Q_ENUM_NS(E)
inline int format_as(E e) { return static_cast<int>(e); }
}  // namespace CatalogSortOrder_

}  // namespace Telk
