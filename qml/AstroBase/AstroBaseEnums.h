#pragma once

namespace Telk {

// Registers the enumeration namespaces of Telk.AstroBase (QML name without
// the trailing underscore). Call once before the QML engine loads anything.
void registerAstroBaseEnums();

}  // namespace Telk
