#pragma once

#include <QObject>

namespace Telk {

// The catalogue a deep-sky object is looked up in by number; QML
// DeepSkyCatalog.
namespace DeepSkyCatalog_ {
Q_NAMESPACE
enum E { IdM = 0, IdC = 1, IdIc = 2, IdNgc = 3 };
Q_ENUM_NS(E)
inline int format_as(E e) { return static_cast<int>(e); }
}  // namespace DeepSkyCatalog_

}  // namespace Telk
