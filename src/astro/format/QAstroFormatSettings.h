#pragma once

#include <QObject>
#include <memory>
#include <mutex>

#include "core/settings/IKVStore.h"
#include "core/values/Nullable.h"

namespace Telk {

// The display-format setting "QAstroFormatSettings.morePrecision": seconds
// with two decimals instead of whole seconds. Read from the store on first
// use, then cached. Readable from any thread.
class QAstroFormatSettings : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool morePrecision READ morePrecision NOTIFY valueChanged)

public:
    explicit QAstroFormatSettings(std::shared_ptr<IKVStore> store, QObject* parent = nullptr);

    bool morePrecision() const;
    // Saves, caches and notifies, on every call.
    Q_INVOKABLE void setMorePrecision(bool value);

signals:
    void valueChanged();

private:
    std::shared_ptr<IKVStore> store_;
    mutable std::mutex mutex_;
    mutable Nullable<bool> morePrecision_;
};

}  // namespace Telk
