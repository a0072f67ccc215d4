#pragma once

#include "net/UrlApiServer.h"

namespace Telk {

// The URL scheme through which other programs on the device reach the
// application ("com-quorvantis-mirazon:/connect?..."). The desktop entry
// claims it for the application; the URL-scheme API answers it.
inline constexpr const char* kAppUrlScheme = UrlApiServer::kScheme;

}  // namespace Telk
