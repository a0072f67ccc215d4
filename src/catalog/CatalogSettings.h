#pragma once

#include <memory>
#include <mutex>

#include "astro/coords/IAstroCalc.h"
#include "astro/settings/AltRange.h"
#include "astro/visibility/ISunVisibility.h"
#include "catalog/ICatalogSettings.h"
#include "core/settings/IKVStore.h"
#include "core/time/IClock.h"
#include "link/device/KVCachedValue.h"

namespace Telk {

// The catalogue settings over the settings store. Each value is read on
// first use and cached; a setter given a new value saves it, calls
// `settingsChanged`, then emits settingsChanged_q(). A change of the Go-To
// altitude range is announced the same way, so every list filtered by
// altitude rebuilds.
class CatalogSettings : public ICatalogSettings {
    Q_OBJECT
public:
    // The Sun permission lasts until the start of this many whole hours
    // after the hour in which it was given.
    static constexpr int kSunPermissionHours = 12;

    CatalogSettings(std::shared_ptr<IKVStore> store, std::shared_ptr<IClock> clock, std::shared_ptr<AltRange> altRange,
                    std::shared_ptr<IAstroCalc> astroCalc, std::shared_ptr<ISunVisibility> sunVisibility,
                    QObject* parent = nullptr);

    CatalogSortOrder_::E sortOrder() override;
    void setSortOrder(CatalogSortOrder_::E order) override;
    bool enableVmagFilter() override;
    void setEnableVmagFilter(bool on) override;
    float maxStarVmag() override;
    void setMaxStarVmag(float vmag) override;
    float maxDsoVmag() override;
    void setMaxDsoVmag(float vmag) override;
    bool enableAltRangeViewFilter() override;
    void setEnableAltRangeViewFilter(bool on) override;
    bool enableObserveSun() override;
    void setEnableObserveSun(bool on) override;

    bool isFilteredFromList(const AstroObj& object, bool useDsoVmagLimit,
                            const Nullable<U_ASTRO_COORD>& azAlt) override;
    Nullable<SlewToProhibition_::E> slewToProhibition(U_ASTRO_COORD raDecNow,
                                                      const Nullable<U_ASTRO_COORD>& azAlt) override;
    std::vector<Nullable<SlewToProhibition_::E>> slewToProhibitions(const std::vector<U_ASTRO_COORD>& raDecNow,
                                                                   const std::vector<U_ASTRO_COORD>& azAlt) override;

private:
    void notify();
    // Whole hours since 1970 by the clock.
    int unixHourNow() const;
    bool enableObserveSunLocked();
    double altitudeOf(U_ASTRO_COORD raDecNow, const Nullable<U_ASTRO_COORD>& azAlt) const;
    bool setVmag(KVCachedValue<double>& setting, float vmag);

    std::shared_ptr<IKVStore> store_;
    std::shared_ptr<IClock> clock_;
    std::shared_ptr<AltRange> altRange_;
    std::shared_ptr<IAstroCalc> astroCalc_;
    std::shared_ptr<ISunVisibility> sunVisibility_;

    KVCachedValue<int> sortOrder_;
    KVCachedValue<bool> enableVmagFilter_;
    KVCachedValue<double> maxStarVmag_;  // held as float
    KVCachedValue<double> maxDsoVmag_;   // held as float
    KVCachedValue<bool> enableAltRangeViewFilter_;
    // The mount asks for the Sun permission from the thread that starts a
    // Go-To; the two values below are read and written under this lock.
    std::mutex sunMutex_;
    KVCachedValue<bool> observeSun_;
    KVCachedValue<int> observeSunExpiryUnixHour_;
};

}  // namespace Telk
