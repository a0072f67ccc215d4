#include "astro/settings/AltRange.h"

#include <cmath>

namespace Telk {

AltRange::AltRange(std::shared_ptr<IKVStore> store, QObject* parent)
    : QObject(parent),
      store_(std::move(store)),
      min_ {"altitude.min", kDefaultMinAlt, kMinAltLow, kMinAltHigh},
      max_ {"altitude.max", kDefaultMaxAlt, kMaxAltLow, kMaxAltHigh}
{
}

double AltRange::minAlt() { return read(min_); }

double AltRange::maxAlt() { return read(max_); }

void AltRange::setMinAlt(double rad) { write(min_, rad); }

void AltRange::setMaxAlt(double rad) { write(max_, rad); }

double AltRange::read(Limit& limit)
{
    if (limit.published.load(std::memory_order_acquire))
        return limit.value.load(std::memory_order_relaxed);
    std::lock_guard<std::mutex> lock(mutex_);
    return readLocked(limit);
}

void AltRange::cache(Limit& limit, double v)
{
    limit.value.store(v, std::memory_order_relaxed);
    limit.published.store(true, std::memory_order_release);
}

double AltRange::readLocked(Limit& limit)
{
    if (limit.published.load(std::memory_order_relaxed))
        return limit.value.load(std::memory_order_relaxed);
    double v = store_ ? store_->loadDouble(limit.key, limit.def) : limit.def;
    // A settings file edited by hand may hold any number: a limit outside
    // the range a write accepts reads as its default, as the Go-To limits
    // must never be wider than the user could have chosen.
    if (!(v >= limit.low && v <= limit.high))
        v = limit.def;
    if (store_)
        cache(limit, v);
    return v;
}

void AltRange::write(Limit& limit, double rad)
{
    // The comparison is false for NaN, so a value that is not a number is
    // refused here too.
    if (!(rad >= limit.low && rad <= limit.high))
        return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (rad == readLocked(limit))
            return;
        if (store_)
            store_->saveDouble(limit.key, rad);
        cache(limit, rad);
    }
    valueChanged();
    emit valueChanged_q();
}

}  // namespace Telk
