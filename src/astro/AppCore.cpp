/*
 * Backs each setting with a Nullable cache that is filled from the key-value store on first read,
 * all under one mutex. Writes first read the current value, so writing an unchanged value saves
 * nothing and notifies no one. A changed value is saved and cached under the lock, and
 * valueChanged and valueChanged_q fire only after the lock is released.
 */
#include "astro/AppCore.h"

namespace Telk {

namespace {
const char* const kPScopeLightKey = "pscope.light";
const char* const kBacklashDefaultKey = "backlashDefault";
const char* const kBacklash1Key = "backlash1";
const char* const kBacklash2Key = "backlash2";
const char* const kAutoguiderRate1Key = "ag.rate1";
const char* const kAutoguiderRate2Key = "ag.rate2";
// Half the sidereal rate.
constexpr int kDefaultAutoguiderRate = 2;
// Writes refuse rates below 0 or above this, and such values, when the store holds them, read back
// as 0.
constexpr int kMaxAutoguiderRate = 4;
}  // namespace

AppCore::AppCore(std::shared_ptr<IKVStore> store, std::shared_ptr<IAstroFormat> format, QObject* parent)
    : QObject(parent), store_(std::move(store)), format_(std::move(format))
{
}

// Every value defaults to 0. Without a store nothing is cached, so the
// default is answered until a value is set.
double AppCore::cachedDouble(Nullable<double>& cache, const char* key)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (cache.hasValue())
        return cache.value();
    const double v = store_ ? store_->loadDouble(key, 0.0) : 0.0;
    if (store_)
        cache = v;
    return v;
}

void AppCore::writeDouble(Nullable<double>& cache, const char* key, double v)
{
    if (v == cachedDouble(cache, key))
        return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (store_)
            store_->saveDouble(key, v);
        cache = v;
    }
    // The callbacks run after the lock is released. A listener that reads a setting locks mutex_
    // again, which would otherwise block on this non-recursive mutex.
    valueChanged();
    emit valueChanged_q();
}

int AppCore::cachedRate(Nullable<int>& cache, const char* key)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Without a store the default is returned on every read and never cached, so this branch runs
    // again each time.
    if (!cache.hasValue()) {
        const int v = store_ ? store_->loadInt(key, kDefaultAutoguiderRate) : kDefaultAutoguiderRate;
        if (!store_)
            return v;
        cache = v;
    }
    const int v = cache.value();
    // A stored rate out of range, such as 7 or -1, stays cached as stored but is answered as 0.
    return v < 0 || v > kMaxAutoguiderRate ? 0 : v;
}

void AppCore::writeRate(Nullable<int>& cache, const char* key, int v)
{
    if (v < 0 || v > kMaxAutoguiderRate || v == cachedRate(cache, key))
        return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (store_)
            store_->saveInt(key, v);
        cache = v;
    }
    valueChanged();
    emit valueChanged_q();
}

double AppCore::pScopeLight() { return cachedDouble(pScopeLight_, kPScopeLightKey); }
void AppCore::setPScopeLight(double v) { writeDouble(pScopeLight_, kPScopeLightKey, v); }
double AppCore::backlashAxisDefault() { return cachedDouble(backlashAxisDefault_, kBacklashDefaultKey); }
void AppCore::setBacklashAxisDefault(double v) { writeDouble(backlashAxisDefault_, kBacklashDefaultKey, v); }
double AppCore::backlashAxis1() { return cachedDouble(backlashAxis1_, kBacklash1Key); }
void AppCore::setBacklashAxis1(double v) { writeDouble(backlashAxis1_, kBacklash1Key, v); }
double AppCore::backlashAxis2() { return cachedDouble(backlashAxis2_, kBacklash2Key); }
void AppCore::setBacklashAxis2(double v) { writeDouble(backlashAxis2_, kBacklash2Key, v); }
int AppCore::autoguiderRate1() { return cachedRate(autoguiderRate1_, kAutoguiderRate1Key); }
void AppCore::setAutoguiderRate1(int v) { writeRate(autoguiderRate1_, kAutoguiderRate1Key, v); }
int AppCore::autoguiderRate2() { return cachedRate(autoguiderRate2_, kAutoguiderRate2Key); }
void AppCore::setAutoguiderRate2(int v) { writeRate(autoguiderRate2_, kAutoguiderRate2Key, v); }

}  // namespace Telk
