/*
 * Keeps one boolean display setting in the key-value store, read lazily on the first call to
 * morePrecision() and then cached under a mutex; setMorePrecision() writes store and cache
 * together, then signals.
 */
#include "astro/format/QAstroFormatSettings.h"

namespace Telk {

namespace {
const char* const kMorePrecision = "QAstroFormatSettings.morePrecision";
}

QAstroFormatSettings::QAstroFormatSettings(std::shared_ptr<IKVStore> store, QObject* parent)
    : QObject(parent), store_(std::move(store))
{
}

bool QAstroFormatSettings::morePrecision() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (morePrecision_.isNull())
        morePrecision_ = store_ ? store_->loadBool(kMorePrecision, false) : false;
    return morePrecision_.value();
}

void QAstroFormatSettings::setMorePrecision(bool value)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (store_)
            store_->saveBool(kMorePrecision, value);
        morePrecision_ = value;
    }
    // Emitted after the lock is released: a directly connected slot that reads morePrecision()
    // would otherwise block on the same non-recursive mutex.
    emit valueChanged();
}

}  // namespace Telk
