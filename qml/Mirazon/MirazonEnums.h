#pragma once

namespace Telk {

// Registers the enumeration namespaces of Telk.Mirazon (QML name without the
// trailing underscore). Call once before the QML engine loads anything.
void registerMirazonEnums();

}  // namespace Telk
