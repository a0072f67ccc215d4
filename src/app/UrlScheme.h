#pragma once

namespace Telk {

// The URL scheme through which other programs on the device reach the
// application ("com-quorvantis-mirazon:/connect?..."). The desktop entry
// claims it for the application.
inline constexpr char kAppUrlScheme[] = "com-quorvantis-mirazon";

}  // namespace Telk
