#pragma once

#include <QJsonObject>
#include <memory>
#include <mutex>

#include "core/files/IFileUtil.h"
#include "core/settings/IKVStore.h"
#include "core/values/Nullable.h"

namespace Telk {

// The settings, kept in memory as one JSON object and mirrored to one
// indented JSON file in the writable data directory. Every change rewrites
// the file atomically (temporary file, then rename), so a crash during a
// save never loses the settings. A file that cannot be parsed is kept aside
// under a new name before anything overwrites it. Safe to call from any
// thread.
class QtKVStore : public IKVStore {
public:
    QtKVStore(std::string fileName, std::shared_ptr<IFileUtil> fileUtil);

    Nullable<std::string> getFilePath() const;
    void loadFromFile();
    // False when the file could not be written; the previous file is intact.
    bool saveToFile();

    QJsonObject getRootObject() override;
    void setRootObject(const QJsonObject& root) override;
    std::string loadString(const std::string& key, const std::string& defaultVal) const override;
    bool loadBool(const std::string& key, bool defaultVal) const override;
    int loadInt(const std::string& key, int defaultVal) const override;
    double loadDouble(const std::string& key, double defaultVal) const override;
    void saveString(const std::string& key, const std::string& val) override;
    void saveBool(const std::string& key, bool val) override;
    void saveInt(const std::string& key, int val) override;
    void saveDouble(const std::string& key, double val) override;
    bool exists(const std::string& key) const override;
    void remove(const std::string& key) override;

private:
    QJsonValue value(const std::string& key) const;
    void set(const std::string& key, const QJsonValue& v);
    bool saveLocked();

    std::string fileName_;
    std::shared_ptr<IFileUtil> fileUtil_;
    mutable std::mutex mutex_;
    QJsonObject root_;
};

}  // namespace Telk
