#pragma once

#include <QJsonObject>
#include <string>

namespace Telk {

// The settings store every settings class reads and writes through. Typed
// loads return their default when the key is absent or holds another type.
class IKVStore {
public:
    virtual ~IKVStore() = default;
    virtual QJsonObject getRootObject() = 0;
    virtual void setRootObject(const QJsonObject& root) = 0;
    virtual std::string loadString(const std::string& key, const std::string& defaultVal) const = 0;
    virtual bool loadBool(const std::string& key, bool defaultVal) const = 0;
    virtual int loadInt(const std::string& key, int defaultVal) const = 0;
    virtual double loadDouble(const std::string& key, double defaultVal) const = 0;
    virtual void saveString(const std::string& key, const std::string& val) = 0;
    virtual void saveBool(const std::string& key, bool val) = 0;
    virtual void saveInt(const std::string& key, int val) = 0;
    virtual void saveDouble(const std::string& key, double val) = 0;
    virtual bool exists(const std::string& key) const = 0;
    virtual void remove(const std::string& key) = 0;
};

}  // namespace Telk
