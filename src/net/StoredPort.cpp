#include "net/StoredPort.h"

namespace Telk {

StoredPort::StoredPort(std::shared_ptr<IKVStore> store, std::string key, std::uint16_t defaultPort)
    : store_(std::move(store)), key_(std::move(key)), default_(defaultPort)
{
}

std::uint16_t StoredPort::get()
{
    if (cached_)
        return cached_.value();
    if (!store_)
        return default_;
    int stored = store_->loadInt(key_, default_);
    // A damaged settings file must not give a port the field cannot show.
    if (stored < 0 || stored > 65535)
        stored = default_;
    cached_ = static_cast<std::uint16_t>(stored);
    return cached_.value();
}

bool StoredPort::set(std::uint16_t port)
{
    if (port == get())
        return false;
    if (store_)
        store_->saveInt(key_, port);
    cached_ = port;
    return true;
}

}  // namespace Telk
