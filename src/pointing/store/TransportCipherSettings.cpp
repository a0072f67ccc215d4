/*
 * Builds the transport-form keys from the settings store, starting from the keys' own defaults,
 * which are returned unchanged without a store.
 */
#include "pointing/store/TransportCipherSettings.h"

namespace Telk {

TransportCipherKeys TransportCipherSettings::read(const IKVStore* store)
{
    TransportCipherKeys keys;
    if (!store)
        return keys;
    const std::string check = store->loadString(kCheckKeyKey, TransportCipherKeys::kDefaultCheckKey);
    if (!check.empty())
        keys.checkKey = check;
    keys.keyPrefix = store->loadString(kKeyPrefixKey, TransportCipherKeys::kDefaultKeyPrefix);
    return keys;
}

}  // namespace Telk
