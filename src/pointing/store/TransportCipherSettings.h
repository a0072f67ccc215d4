#pragma once

#include <memory>

#include "core/settings/IKVStore.h"
#include "pointing/format/TransportCipherKeys.h"

namespace Telk {

// The transport-form keys as settings ("align.transport_check_key",
// "align.transport_key_prefix"), defaulting to the values every copy of the
// application uses. An empty check key would make the check value
// meaningless and falls back to the default.
class TransportCipherSettings {
public:
    static constexpr const char* kCheckKeyKey = "align.transport_check_key";
    static constexpr const char* kKeyPrefixKey = "align.transport_key_prefix";

    // Without a store: the defaults.
    static TransportCipherKeys read(const IKVStore* store);
};

}  // namespace Telk
