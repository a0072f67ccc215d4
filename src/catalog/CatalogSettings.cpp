/*
 * Keeps the catalogue choices in the settings store and answers, per object, whether lists hide it
 * and whether a Go-To to it is refused. A setter writes through its cached store value and calls
 * notify only when that value changed; notify runs the settingsChanged callbacks, then emits the
 * Qt signal, and an altitude range change takes the same path. The Sun permission is a flag plus
 * an expiry hour, read and written under sunMutex_. slewToProhibitions sorts the positions by
 * altitude first, then asks the Sun's distance only for those in range, and only while the
 * permission is off.
 */
#include "catalog/CatalogSettings.h"

#include <algorithm>
#include <cmath>

#include "core/log/MzLog.h"

namespace Telk {

CatalogSettings::CatalogSettings(std::shared_ptr<IKVStore> store, std::shared_ptr<IClock> clock,
                                 std::shared_ptr<AltRange> altRange, std::shared_ptr<IAstroCalc> astroCalc,
                                 std::shared_ptr<ISunVisibility> sunVisibility, QObject* parent)
    : ICatalogSettings(parent),
      store_(std::move(store)),
      clock_(std::move(clock)),
      altRange_(std::move(altRange)),
      astroCalc_(std::move(astroCalc)),
      sunVisibility_(std::move(sunVisibility)),
      sortOrder_(store_, "cat.order", CatalogSortOrder_::Vmag),
      enableVmagFilter_(store_, "filter.vmag.on", false),
      maxStarVmag_(store_, "filter.vmag.dimmest", 2.0),
      maxDsoVmag_(store_, "filter.vmag.dimmest_dso", 7.0),
      enableAltRangeViewFilter_(store_, "filter.altitude", true),
      observeSun_(store_, "observe.sun", false),
      observeSunExpiryUnixHour_(store_, "observe.sun.expiryUnixHour", 0)
{
    // Both ends live until shutdown: no handle is kept.
    altRange_->valueChanged.append([this] { notify(); });
}

void CatalogSettings::notify()
{
    settingsChanged();
    emit settingsChanged_q();
}

CatalogSortOrder_::E CatalogSettings::sortOrder()
{
    // An edited settings file may hold any number: it orders by magnitude.
    const auto v = static_cast<CatalogSortOrder_::E>(sortOrder_.get());
    return CatalogSortOrder_::isChoice(v) ? v : CatalogSortOrder_::Vmag;
}

void CatalogSettings::setSortOrder(CatalogSortOrder_::E order)
{
    // The page writes whatever number it holds: only an order is stored.
    if (!CatalogSortOrder_::isChoice(order)) {
        MzLog("Catalogue settings: sort order %d refused", static_cast<int>(order));
        return;
    }
    if (sortOrder_.set(static_cast<int>(order)))
        notify();
}

bool CatalogSettings::enableVmagFilter() { return enableVmagFilter_.get(); }

void CatalogSettings::setEnableVmagFilter(bool on)
{
    if (enableVmagFilter_.set(on))
        notify();
}

float CatalogSettings::maxStarVmag() { return static_cast<float>(maxStarVmag_.get()); }

float CatalogSettings::maxDsoVmag() { return static_cast<float>(maxDsoVmag_.get()); }

bool CatalogSettings::setVmag(KVCachedValue<double>& setting, float vmag)
{
    // Compared at float width, the width the setting is held at: setting 2.0 over a stored 2.0
    // returns false without calling set or notify.
    if (vmag - static_cast<float>(setting.get()) == 0.0f)
        return false;
    return setting.set(static_cast<double>(vmag));
}

void CatalogSettings::setMaxStarVmag(float vmag)
{
    if (setVmag(maxStarVmag_, vmag))
        notify();
}

void CatalogSettings::setMaxDsoVmag(float vmag)
{
    if (setVmag(maxDsoVmag_, vmag))
        notify();
}

bool CatalogSettings::enableAltRangeViewFilter() { return enableAltRangeViewFilter_.get(); }

void CatalogSettings::setEnableAltRangeViewFilter(bool on)
{
    if (enableAltRangeViewFilter_.set(on))
        notify();
}

int CatalogSettings::unixHourNow() const
{
    // Truncating division: 7,199,999 ms gives hour 1 and 7,200,000 ms gives hour 2.
    return static_cast<int>(static_cast<double>(clock_->unixMs()) / 1000.0 / 3600.0);
}

bool CatalogSettings::enableObserveSun()
{
    std::lock_guard<std::mutex> lock(sunMutex_);
    return enableObserveSunLocked();
}

bool CatalogSettings::enableObserveSunLocked()
{
    if (!observeSun_.get())
        return false;
    // Given during hour h, the expiry is h + 12, and expiry > now holds through hour h + 11; at
    // the start of hour h + 12 the permission lapses with no write.
    return observeSunExpiryUnixHour_.get() > unixHourNow();
}

void CatalogSettings::setEnableObserveSun(bool on)
{
    {
        std::lock_guard<std::mutex> lock(sunMutex_);
        // Compared with the effective state, so switching on a lapsed permission (flag still true)
        // writes a fresh expiry, and switching off one that already lapsed changes and announces
        // nothing.
        if (on == enableObserveSunLocked())
            return;
        observeSun_.set(on);
        // Switching off keeps the stored expiry: the flag alone ends it.
        if (on)
            observeSunExpiryUnixHour_.set(unixHourNow() + kSunPermissionHours);
    }
    // Runs after the lock is released: a listener reading enableObserveSun would otherwise block
    // on this non-recursive mutex.
    notify();
}

double CatalogSettings::altitudeOf(U_ASTRO_COORD raDecNow, const Nullable<U_ASTRO_COORD>& azAlt) const
{
    if (azAlt.hasValue())
        return azAlt.value().coord2;
    return astroCalc_->calcCoord(AstroCoord {raDecNow, CoordType::RDJNow}, CoordType::AzAlt).coord.coord2;
}

bool CatalogSettings::isFilteredFromList(const AstroObj& object, bool useDsoVmagLimit,
                                         const Nullable<U_ASTRO_COORD>& azAlt)
{
    // The magnitude test needs no conversion and comes first; an object exactly at the limit stays
    // listed, as does one exactly at the minimum altitude.
    if (enableVmagFilter()) {
        const float limit = useDsoVmagLimit ? maxDsoVmag() : maxStarVmag();
        if (object.vmag > limit)
            return true;
    }
    if (!enableAltRangeViewFilter())
        return false;
    return altRange_->minAlt() > altitudeOf(object.rdjNow, azAlt);
}

Nullable<SlewToProhibition_::E> CatalogSettings::slewToProhibition(U_ASTRO_COORD raDecNow,
                                                                   const Nullable<U_ASTRO_COORD>& azAlt)
{
    // The batch reads only the altitude of the horizontal position.
    return slewToProhibitions({raDecNow}, {U_ASTRO_COORD {0.0, altitudeOf(raDecNow, azAlt)}}).front();
}

std::vector<Nullable<SlewToProhibition_::E>> CatalogSettings::slewToProhibitions(
    const std::vector<U_ASTRO_COORD>& raDecNow, const std::vector<U_ASTRO_COORD>& azAlt)
{
    // The limits, the permission and the Sun are read once for all.
    const std::size_t n = std::min(raDecNow.size(), azAlt.size());
    std::vector<Nullable<SlewToProhibition_::E>> out(n);
    const double minAlt = altRange_->minAlt();
    const double maxAlt = altRange_->maxAlt();
    std::vector<std::size_t> inRange;
    std::vector<U_ASTRO_COORD> inRangePositions;
    for (std::size_t i = 0; i < n; ++i) {
        const double alt = azAlt[i].coord2;
        // Written as !(alt >= minAlt) so that a NaN altitude is refused too; with a range of 20 to
        // 80, altitudes 10 and 85 are refused here, 20 and 80 go on.
        if (!(alt >= minAlt) || alt > maxAlt) {
            out[i] = SlewToProhibition_::AltitudeOutOfRange;
        } else {
            inRange.push_back(i);
            inRangePositions.push_back(raDecNow[i]);
        }
    }
    // With the permission on, or nothing in range, the Sun is never asked; out-of-range positions
    // keep the altitude reason.
    if (inRange.empty() || enableObserveSun())
        return out;
    const std::vector<Nullable<double>> near = sunVisibility_->nearSunDegrees(inRangePositions);
    // near[k] belongs to inRangePositions[k], and inRange[k] maps it back to its place in out; a
    // present value means too close.
    for (std::size_t k = 0; k < inRange.size() && k < near.size(); ++k)
        if (near[k].hasValue())
            out[inRange[k]] = SlewToProhibition_::TooCloseToSun;
    return out;
}

}  // namespace Telk
