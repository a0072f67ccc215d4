/*
 * Keeps a camera's exposure time, ISO and alignment-point count in the key-value store, each read
 * lazily and then served from a mutable cache, which lets the const getters fill it. The load and
 * save overloads pick the double or int store calls from the type of the value. Without a store
 * the defaults are answered and set values live only in the cache.
 */
#include "peripherals/CameraSettings.h"

namespace Telk {

namespace {

const char* const kExposureKey = "skycam.exposure_time";
const char* const kIsoKey = "skycam.iso";
const char* const kPointsKey = "skycam.points";
constexpr double kDefaultExposure = 0.5;
constexpr double kDefaultIso = 3200;
constexpr int kDefaultPoints = 2;

}  // namespace

CameraSettings::CameraSettings(std::shared_ptr<IKVStore> store, QObject* parent)
    : QObject(parent), store_(std::move(store))
{
}

CameraSettings::~CameraSettings() = default;

namespace {

// Overloaded on the default's type so that cached and store use integer store calls for the point
// count and double calls for the rest.
double load(const IKVStore& store, const char* key, double def) { return store.loadDouble(key, def); }
int load(const IKVStore& store, const char* key, int def) { return store.loadInt(key, def); }
void save(IKVStore& store, const char* key, double v) { store.saveDouble(key, v); }
void save(IKVStore& store, const char* key, int v) { store.saveInt(key, v); }

// The stored value, read from the store the first time only.
template <typename T>
T cached(const std::shared_ptr<IKVStore>& store, Nullable<T>& cache, const char* key, T def)
{
    // The first read fills the cache, so later changes made to the store directly are not seen.
    if (cache.isNull())
        cache = store ? load(*store, key, def) : def;
    return cache.value();
}

template <typename T>
void store(const std::shared_ptr<IKVStore>& store, Nullable<T>& cache, const char* key, T value)
{
    // The cache is updated even without a store. Example: with no store, storeIso(800) makes
    // storedIso() answer 800 until the object is destroyed.
    if (store)
        save(*store, key, value);
    cache = value;
}

}  // namespace

double CameraSettings::storedExposureTime() const { return cached(store_, exposureTime_, kExposureKey, kDefaultExposure); }
void CameraSettings::storeExposureTime(double seconds) { store(store_, exposureTime_, kExposureKey, seconds); }
double CameraSettings::storedIso() const { return cached(store_, iso_, kIsoKey, kDefaultIso); }
void CameraSettings::storeIso(double iso) { store(store_, iso_, kIsoKey, iso); }
int CameraSettings::storedPoints() const { return cached(store_, points_, kPointsKey, kDefaultPoints); }
void CameraSettings::storePoints(int points) { store(store_, points_, kPointsKey, points); }

}  // namespace Telk
