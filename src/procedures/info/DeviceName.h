#pragma once

#include <string>

namespace Telk {

// The name of the computer the application runs on, as the text-protocol
// server tells its clients.
class DeviceName {
public:
    // UTF-8.
    static std::string GetDeviceName();
};

}  // namespace Telk
