#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "core/settings/IKVStore.h"

namespace Telk {

// One settings value bound to one store key: loaded on first read, cached;
// set() writes through only when the value changes, write() always. Without
// a store the default is answered and writes stay in the cache. Not locked:
// the owner guards it.
template <typename T>
class KVCachedValue {
public:
    KVCachedValue(std::shared_ptr<IKVStore> store, std::string key, T def)
        : store_(std::move(store)), key_(std::move(key)), default_(std::move(def)), value_(default_)
    {
    }

    T get()
    {
        if (!store_)
            return loaded_ ? value_ : default_;
        if (!loaded_) {
            value_ = load();
            loaded_ = true;
        }
        return value_;
    }

    // True when the value changed (and was saved).
    bool set(const T& v)
    {
        if (get() == v)
            return false;
        if (store_)
            save(v);
        value_ = v;
        loaded_ = true;
        return true;
    }

    // Saves even an unchanged value: the presence of the key can matter (a
    // stored park position at 0.0).
    void write(const T& v)
    {
        if (store_)
            save(v);
        value_ = v;
        loaded_ = true;
    }

    // Removes the key from the store and forgets the cached value.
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
        if constexpr (std::is_same_v<T, bool>)
            return store_->loadBool(key_, default_);
        else if constexpr (std::is_same_v<T, int>)
            return store_->loadInt(key_, default_);
        else if constexpr (std::is_same_v<T, double>)
            return store_->loadDouble(key_, default_);
        else
            return store_->loadString(key_, default_);
    }
    void save(const T& v)
    {
        if constexpr (std::is_same_v<T, bool>)
            store_->saveBool(key_, v);
        else if constexpr (std::is_same_v<T, int>)
            store_->saveInt(key_, v);
        else if constexpr (std::is_same_v<T, double>)
            store_->saveDouble(key_, v);
        else
            store_->saveString(key_, v);
    }

    std::shared_ptr<IKVStore> store_;
    std::string key_;
    T default_;
    T value_;
    bool loaded_ = false;
};

}  // namespace Telk
