#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>

#include "core/settings/QtKVStore.h"

// The real settings store without a file, counting every write (save,
// remove, whole-root replacement), so tests can tell what a settings class
// wrote and when; a hook, when set, runs after each write of a key, on the
// writer's thread (as a store whose writes take their time would hold the
// writer up there).
class MemoryKVStore : public Telk::QtKVStore {
public:
    MemoryKVStore() : QtKVStore("", nullptr) {}

    void setRootObject(const QJsonObject& root) override { QtKVStore::setRootObject(root); ++writes_; }
    void saveString(const std::string& k, const std::string& v) override { QtKVStore::saveString(k, v); wrote(k); }
    void saveBool(const std::string& k, bool v) override { QtKVStore::saveBool(k, v); wrote(k); }
    void saveInt(const std::string& k, int v) override { QtKVStore::saveInt(k, v); wrote(k); }
    void saveDouble(const std::string& k, double v) override { QtKVStore::saveDouble(k, v); wrote(k); }
    void remove(const std::string& k) override { QtKVStore::remove(k); wrote(k); }

    int writeCount() const { return writes_.load(); }

    using WriteHook = std::function<void(const std::string& key)>;
    void setWriteHook(WriteHook hook)
    {
        std::lock_guard<std::mutex> lock(hookMutex_);
        hook_ = std::move(hook);
    }

private:
    void wrote(const std::string& key)
    {
        ++writes_;
        WriteHook hook;
        {
            std::lock_guard<std::mutex> lock(hookMutex_);
            hook = hook_;
        }
        if (hook)
            hook(key);
    }

    std::atomic<int> writes_{0};
    std::mutex hookMutex_;
    WriteHook hook_;
};
