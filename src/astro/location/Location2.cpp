/*
 * Holds the observer's location in memory, mirrored to five store keys, and announces every change
 * through the callback list and then the Qt signal. setLocation() and loadFromStore() both pass
 * values through sanitized() and update the copy under valueMutex_. Both also hold changeMutex_,
 * so a value change and its follow-up stay in one piece. Readers only ever take valueMutex_ and
 * get a whole copy.
 */
#include "astro/location/Location2.h"

#include <cmath>

#include "core/math/Angles.h"

namespace Telk {

namespace {
const char* const kLong = "loc.long";
const char* const kLat = "loc.lat";
const char* const kMockLat = "loc.mock_lat";
const char* const kAlt = "loc.alt";
const char* const kTemp = "loc.temp_cel";
// Absolute zero would divide by zero in the refraction.
constexpr double kMinTemperature = -273.0 + 1.0;
}  // namespace

Location2::Location2(std::shared_ptr<IKVStore> store, QObject* parent) : ILocation(parent), store_(std::move(store))
{
    loadFromStore();
}

// Pure function: a field that is NaN or infinite falls back to `previous`; temperature also falls
// back below -272 °C. Example: a proposed -300 °C with a previous 10 °C keeps 10 °C.
CLocation Location2::sanitized(const CLocation& proposed, const CLocation& previous)
{
    CLocation l = proposed;
    if (!std::isfinite(l.longitudeRad))
        l.longitudeRad = previous.longitudeRad;
    if (!std::isfinite(l.latitudeRad))
        l.latitudeRad = previous.latitudeRad;
    if (!std::isfinite(l.altitudeMeter))
        l.altitudeMeter = previous.altitudeMeter;
    if (!std::isfinite(l.temperatureCelsius) || l.temperatureCelsius < kMinTemperature)
        l.temperatureCelsius = previous.temperatureCelsius;
    // Reduce only what is out of range: a value already in range is kept
    // bit for bit, so a location read back equals the one set.
    if (l.longitudeRad < -M_PI || l.longitudeRad >= M_PI)
        l.longitudeRad = NormalizedRadPI_PI(l.longitudeRad);
    // Latitude is clamped, not wrapped: a stored 2.0 rad becomes π/2, the pole.
    if (l.latitudeRad > M_PI / 2)
        l.latitudeRad = M_PI / 2;
    if (l.latitudeRad < -M_PI / 2)
        l.latitudeRad = -M_PI / 2;
    return l;
}

CLocation Location2::location() const
{
    std::lock_guard<std::mutex> lock(valueMutex_);
    return location_;
}

void Location2::setLocation(const CLocation& location)
{
    {
        // Lock order is changeMutex_ then valueMutex_. The inner scope must close before
        // saveToStore(), which calls location() and takes valueMutex_ again; keeping it would
        // deadlock.
        std::lock_guard<std::mutex> change(changeMutex_);
        {
            std::lock_guard<std::mutex> lock(valueMutex_);
            location_ = sanitized(location, location_);
        }
        saveToStore();
    }
    // Outside both locks, so subscribers may call location() or setLocation() without deadlocking.
    notify();
}

double Location2::longitudeRad() const { return location().longitudeRad; }
double Location2::latitudeRad() const { return location().latitudeRad; }
bool Location2::mockLatitude() const { return location().mockLatitude; }
double Location2::altitudeMeter() const { return location().altitudeMeter; }
double Location2::temperatureCelsius() const { return location().temperatureCelsius; }

void Location2::loadFromStore()
{
    if (!store_)
        return;
    {
        // Without a store the constructor leaves the defaults in place and announces nothing.
        std::lock_guard<std::mutex> change(changeMutex_);
        CLocation l;
        l.longitudeRad = store_->loadDouble(kLong, 0.0);
        l.latitudeRad = store_->loadDouble(kLat, 0.0);
        l.mockLatitude = store_->loadBool(kMockLat, false);
        l.altitudeMeter = store_->loadDouble(kAlt, 0.0);
        l.temperatureCelsius = store_->loadDouble(kTemp, 10.0);
        // Taken only after the store reads, so readers are not held up by them.
        std::lock_guard<std::mutex> lock(valueMutex_);
        // Sanitised against a default location, so an unreadable stored field falls back to 0 rad,
        // 0 m or 10 °C.
        location_ = sanitized(l, CLocation {});
    }
    notify();
}

void Location2::saveToStore()
{
    if (!store_)
        return;
    // Writes the value as it now stands under valueMutex_, the sanitised one, not the caller's
    // proposal.
    const CLocation l = location();
    store_->saveDouble(kLong, l.longitudeRad);
    store_->saveDouble(kLat, l.latitudeRad);
    store_->saveBool(kMockLat, l.mockLatitude);
    store_->saveDouble(kAlt, l.altitudeMeter);
    store_->saveDouble(kTemp, l.temperatureCelsius);
}

void Location2::notify()
{
    locationChanged();
    emit locationChanged_q();
}

}  // namespace Telk
