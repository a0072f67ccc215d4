#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/settings/IKVStore.h"
#include "core/values/Nullable.h"

namespace Telk {

// A port number kept in the settings under one key: read once and cached,
// written only when it changes. Without a store the default is answered and
// nothing is cached. Not locked: the owner guards it.
class StoredPort {
public:
    StoredPort(std::shared_ptr<IKVStore> store, std::string key, std::uint16_t defaultPort);

    std::uint16_t get();
    // True when the port changed (and was saved).
    bool set(std::uint16_t port);

    const std::string& key() const { return key_; }

private:
    std::shared_ptr<IKVStore> store_;
    std::string key_;
    std::uint16_t default_;
    Nullable<std::uint16_t> cached_;
};

}  // namespace Telk
