#pragma once

#include <atomic>

#include "core/settings/QtKVStore.h"

// The real settings store without a file, counting every write (save,
// remove, whole-root replacement), so tests can tell what a settings class
// wrote and when.
class MemoryKVStore : public Telk::QtKVStore {
public:
    MemoryKVStore() : QtKVStore("", nullptr) {}

    void setRootObject(const QJsonObject& root) override { QtKVStore::setRootObject(root); ++writes_; }
    void saveString(const std::string& k, const std::string& v) override { QtKVStore::saveString(k, v); ++writes_; }
    void saveBool(const std::string& k, bool v) override { QtKVStore::saveBool(k, v); ++writes_; }
    void saveInt(const std::string& k, int v) override { QtKVStore::saveInt(k, v); ++writes_; }
    void saveDouble(const std::string& k, double v) override { QtKVStore::saveDouble(k, v); ++writes_; }
    void remove(const std::string& k) override { QtKVStore::remove(k); ++writes_; }

    int writeCount() const { return writes_.load(); }

private:
    std::atomic<int> writes_{0};
};
