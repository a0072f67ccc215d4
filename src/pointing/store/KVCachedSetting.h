#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "core/IKVStore.h"

namespace Telk {

// One setting bound to one key of the settings store: read from the store
// once (its default when the key is absent), then answered from the cache.
// Every write goes to the store, even of an unchanged value, because the
// presence of a key can matter (a saved park position at 0.0). drop()
// removes the key and forgets the cache. Without a store the default is
// answered and writes stay in the cache. Not locked: the owner guards it.
template <typename T>
class KVCachedSetting {
public:
    KVCachedSetting(std::shared_ptr<IKVStore> store, std::string key, T def)
        : store_(std::move(store)), key_(std::move(key)), default_(std::move(def))
    {
    }

    T get()
    {
        if (!loaded_) {
            value_ = store_ ? load() : default_;
            loaded_ = true;
        }
        return value_;
    }

    void set(const T& v)
    {
        if (store_)
            save(v);
        value_ = v;
        loaded_ = true;
    }

    void drop()
    {
        if (store_)
            store_->remove(key_);
        loaded_ = false;
    }

    // Whether the store holds the key (false without a store).
    bool existsInStore() const { return store_ && store_->exists(key_); }
    const std::string& key() const { return key_; }

private:
    T load() const
    {
        if constexpr (std::is_same_v<T, int>)
            return store_->loadInt(key_, default_);
        else if constexpr (std::is_same_v<T, double>)
            return store_->loadDouble(key_, default_);
        else
            return store_->loadString(key_, default_);
    }
    void save(const T& v)
    {
        if constexpr (std::is_same_v<T, int>)
            store_->saveInt(key_, v);
        else if constexpr (std::is_same_v<T, double>)
            store_->saveDouble(key_, v);
        else
            store_->saveString(key_, v);
    }

    std::shared_ptr<IKVStore> store_;
    std::string key_;
    T default_;
    T value_{};
    bool loaded_ = false;
};

using KVCachedString = KVCachedSetting<std::string>;
using KVCachedDouble = KVCachedSetting<double>;
using KVCachedInt = KVCachedSetting<int>;

}  // namespace Telk
