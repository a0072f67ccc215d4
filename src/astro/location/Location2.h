#pragma once

#include <memory>
#include <mutex>

#include "astro/location/ILocation.h"
#include "core/settings/IKVStore.h"

namespace Telk {

// The observer's location, persisted under "loc.long", "loc.lat",
// "loc.mock_lat", "loc.alt" and "loc.temp_cel". Latitude is kept within
// [-90, 90] degrees and longitude in [-180, 180) degrees; a field that is not
// a finite number keeps its previous value, so the calculators never see a
// bad location.
class Location2 : public ILocation {
    Q_OBJECT
public:
    explicit Location2(std::shared_ptr<IKVStore> store, QObject* parent = nullptr);

    CLocation location() const override;
    void setLocation(const CLocation& location) override;
    double longitudeRad() const override;
    double latitudeRad() const override;
    bool mockLatitude() const override;
    double altitudeMeter() const override;
    double temperatureCelsius() const override;

    // Replaces the location with the stored one and announces it.
    void loadFromStore();
    void saveToStore();

    // The location as it will be kept: see the class comment.
    static CLocation sanitized(const CLocation& proposed, const CLocation& previous);

private:
    void notify();

    std::shared_ptr<IKVStore> store_;
    // Serialises whole changes (value and file) so the file ends with the
    // last value set.
    std::mutex changeMutex_;
    mutable std::mutex valueMutex_;
    CLocation location_;
};

}  // namespace Telk
