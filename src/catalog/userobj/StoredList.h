#pragma once

#include <QJsonArray>
#include <QList>
#include <QObject>
#include <memory>
#include <string>
#include <vector>

#include "core/settings/IKVStore.h"

namespace Telk {

// The JSON array kept under `key` of the settings store; empty when the
// key is missing or holds something else.
inline QJsonArray loadStoredArray(IKVStore* store, const std::string& key)
{
    if (!store || key.empty())
        return {};
    const QJsonValue v = store->getRootObject().value(QString::fromStdString(key));
    return v.isArray() ? v.toArray() : QJsonArray {};
}

// Replaces the array under `key`; the store writes its file.
inline void saveStoredArray(IKVStore* store, const std::string& key, const QJsonArray& array)
{
    if (!store || key.empty())
        return;
    QJsonObject root = store->getRootObject();
    root.insert(QString::fromStdString(key), array);
    store->setRootObject(root);
}

// The list's own objects in the order given: objects that are not in the
// list, and repeats, are ignored; objects not given are dropped.
template <typename T>
std::vector<std::shared_ptr<T>> reorderedAs(const std::vector<std::shared_ptr<T>>& items,
                                            const QList<QObject*>& order)
{
    std::vector<std::shared_ptr<T>> out;
    for (QObject* wanted : order) {
        for (const auto& item : items) {
            if (item.get() != wanted)
                continue;
            bool already = false;
            for (const auto& kept : out)
                already = already || kept == item;
            if (!already)
                out.push_back(item);
            break;
        }
    }
    return out;
}

template <typename T>
QList<QObject*> asObjectList(const std::vector<std::shared_ptr<T>>& items)
{
    QList<QObject*> out;
    for (const auto& item : items)
        out.append(item.get());
    return out;
}

}  // namespace Telk
