#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "core/settings/IKVStore.h"

namespace Telk {

// The settings store for the pages ("inj_kvStore"). No signals: a page that
// changes a setting re-reads it itself.
class QmlKVStore : public QObject {
    Q_OBJECT
public:
    explicit QmlKVStore(std::shared_ptr<IKVStore> store, QObject* parent = nullptr)
        : QObject(parent), store_(std::move(store)) {}

    Q_INVOKABLE QString loadString(const QString& key, const QString& defaultVal) const;
    Q_INVOKABLE bool loadBool(const QString& key, bool defaultVal) const;
    Q_INVOKABLE int loadInt(const QString& key, int defaultVal) const;
    Q_INVOKABLE double loadDouble(const QString& key, double defaultVal) const;
    Q_INVOKABLE void saveString(const QString& key, const QString& val);
    Q_INVOKABLE void saveBool(const QString& key, bool val);
    Q_INVOKABLE void saveInt(const QString& key, int val);
    Q_INVOKABLE void saveDouble(const QString& key, double val);

private:
    std::shared_ptr<IKVStore> store_;
};

}  // namespace Telk
