/*
 * Holds the shared settings: each getter goes through `cached`, which loads a value once from the
 * store and keeps it, and each setter goes through `write`, which saves a changed value and then
 * announces it. Both share one mutex, so mount threads can read while the main thread writes. The
 * int and double overloads of load and save let one template serve both kinds of value.
 */
#include "astro/settings/AppCore.h"

namespace Telk {

namespace {
const char* const kPScopeLightKey = "pscope.light";
const char* const kBacklashDefaultKey = "backlashDefault";
const char* const kBacklash1Key = "backlash1";
const char* const kBacklash2Key = "backlash2";
const char* const kRate1Key = "ag.rate1";
const char* const kRate2Key = "ag.rate2";
// The number of guiding speeds, 0 to 4.
constexpr int kRateCount = 5;
}  // namespace

AppCore::AppCore(std::shared_ptr<IKVStore> store, std::shared_ptr<IAstroFormat> format, QObject* parent)
    : QObject(parent), store_(std::move(store)), format_(std::move(format))
{
}

namespace {
double load(IKVStore& store, const char* key, double def) { return store.loadDouble(key, def); }
// Overloads chosen by T, so `cached` and `write` call loadInt or loadDouble without knowing the
// type.
int load(IKVStore& store, const char* key, int def) { return store.loadInt(key, def); }
void save(IKVStore& store, const char* key, double v) { store.saveDouble(key, v); }
void save(IKVStore& store, const char* key, int v) { store.saveInt(key, v); }

// A guiding rate that is no choice of the speed table reads as the first
// choice, so a damaged value never reaches the mount.
int validRate(int v) { return v >= 0 && v < kRateCount ? v : 0; }
// Doubles are kept as given, with no range check.
double asStored(double v) { return v; }
}  // namespace

// Without a store nothing is cached, so the default is answered until a
// value is set.
template <typename T>
T AppCore::cached(Nullable<T>& cache, const char* key, T def, T (*check)(T))
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (cache.hasValue())
        return cache.value();
    // The stored value also passes through `check`, so a damaged stored rate of 7 reads as 0.
    const T v = check(store_ ? load(*store_, key, def) : def);
    // The value is cached only when there is a store.
    if (store_)
        cache = v;
    return v;
}

template <typename T>
void AppCore::write(Nullable<T>& cache, const char* key, T def, T (*check)(T), T v)
{
    // A value `check` would change is not one to keep.
    if (check(v) != v || v == cached(cache, key, def, check))
        return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (store_)
            save(*store_, key, v);
        cache = v;
    }
    // The callbacks and signal run after the lock is released; a listener that reads a setting
    // locks the same non-recursive mutex and would otherwise deadlock.
    valueChanged();
    emit valueChanged_q();
}

double AppCore::pScopeLight() { return cached(pScopeLight_, kPScopeLightKey, 0.0, asStored); }
void AppCore::setPScopeLight(double v) { write(pScopeLight_, kPScopeLightKey, 0.0, asStored, v); }
double AppCore::backlashAxisDefault() { return cached(backlashAxisDefault_, kBacklashDefaultKey, 0.0, asStored); }
void AppCore::setBacklashAxisDefault(double v)
{
    write(backlashAxisDefault_, kBacklashDefaultKey, 0.0, asStored, v);
}
double AppCore::backlashAxis1() { return cached(backlashAxis1_, kBacklash1Key, 0.0, asStored); }
void AppCore::setBacklashAxis1(double v) { write(backlashAxis1_, kBacklash1Key, 0.0, asStored, v); }
double AppCore::backlashAxis2() { return cached(backlashAxis2_, kBacklash2Key, 0.0, asStored); }
void AppCore::setBacklashAxis2(double v) { write(backlashAxis2_, kBacklash2Key, 0.0, asStored, v); }
// kDefaultGuidingRate is 2, which validRate keeps.
int AppCore::autoguiderRate1() { return cached(autoguiderRate1_, kRate1Key, kDefaultGuidingRate, validRate); }
void AppCore::setAutoguiderRate1(int v) { write(autoguiderRate1_, kRate1Key, kDefaultGuidingRate, validRate, v); }
int AppCore::autoguiderRate2() { return cached(autoguiderRate2_, kRate2Key, kDefaultGuidingRate, validRate); }
void AppCore::setAutoguiderRate2(int v) { write(autoguiderRate2_, kRate2Key, kDefaultGuidingRate, validRate, v); }

QString AppCore::backlash_getText(double axis) const
{
    // Without a formatter the text is empty.
    return format_ ? QString::fromStdString(format_->rad_deg00(axis)) : QString();
}

}  // namespace Telk
