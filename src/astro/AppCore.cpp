#include "astro/AppCore.h"

namespace Telk {

namespace {
const char* const kPScopeLightKey = "pscope.light";
const char* const kBacklashDefaultKey = "backlashDefault";
const char* const kBacklash1Key = "backlash1";
const char* const kBacklash2Key = "backlash2";
const char* const kRate1Key = "ag.rate1";
const char* const kRate2Key = "ag.rate2";
constexpr int kRateCount = 5;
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

int AppCore::cachedRate(Nullable<int>& cache, const char* key)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (cache.hasValue())
        return cache.value();
    int v = store_ ? store_->loadInt(key, kDefaultGuidingRate) : kDefaultGuidingRate;
    if (v < 0 || v >= kRateCount)
        v = 0;
    if (store_)
        cache = v;
    return v;
}

void AppCore::writeRate(Nullable<int>& cache, const char* key, int v)
{
    if (v == cachedRate(cache, key))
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

int AppCore::autoguiderRate1() { return cachedRate(autoguiderRate1_, kRate1Key); }
void AppCore::setAutoguiderRate1(int v) { writeRate(autoguiderRate1_, kRate1Key, v); }
int AppCore::autoguiderRate2() { return cachedRate(autoguiderRate2_, kRate2Key); }
void AppCore::setAutoguiderRate2(int v) { writeRate(autoguiderRate2_, kRate2Key, v); }

QString AppCore::backlash_getText(double axis) const
{
    return format_ ? QString::fromStdString(format_->rad_deg00(axis)) : QString();
}

}  // namespace Telk
