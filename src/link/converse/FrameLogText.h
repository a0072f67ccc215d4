#pragma once

#include <string>

#include "core/values/CBytes.h"

namespace Telk {

// The Wi-Fi module takes its passwords in clear inside AT commands
// (AT+CWJAP=..., AT+CWSAP=...) and reports the access point's password in
// its +CWSAP: reply. Logged frames go to the log pane and the debug log, so
// the password field of those commands and replies is replaced by "***"
// (always the same text, whatever the password's length, even when empty).
// Every other byte is kept.
CBytes maskWifiPasswords(const CBytes& bytes);

// How a log line shows a frame or a reply: masked as above, then written as
// a C literal without terminator ("\r" for CR).
std::string frameLogText(const CBytes& bytes);

}  // namespace Telk
