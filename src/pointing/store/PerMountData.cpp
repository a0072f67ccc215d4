/*
 * Keeps the settings of the mount last used, and which mount that was, in the settings store, and
 * clears them when a different mount is adopted. Every public method takes the one mutex, and the
 * private helpers expect it already held. Signals are emitted only after the lock is released. A
 * tentative take-over runs as snapshot(), then adoptUntold(), then tellAdopted() to keep it or
 * restore(snapshot) to undo it, so the snapshot records which keys were absent and not only their
 * values.
 */
#include "pointing/store/PerMountData.h"

#include "pointing/store/TransportCipherSettings.h"

namespace Telk {

namespace {

// An empty result means the key is absent, which a snapshot must tell apart from a stored value
// equal to the default.
template <typename T>
Nullable<T> storedValue(KVCachedValue<T>& value)
{
    return value.existsInStore() ? Nullable<T>(value.get()) : Nullable<T>();
}

// Undoes one key: the stored value is written again, or the key is dropped when the snapshot found
// it absent.
template <typename T>
void putBack(KVCachedValue<T>& value, const Nullable<T>& stored)
{
    if (stored)
        value.write(stored.value());
    else
        value.drop();
}

}  // namespace

PerMountData::PerMountData(std::shared_ptr<IKVStore> store, QObject* parent)
    : IPerMountData(parent),
      store_(store),
      speedFactor_(store, "mount.speed_fine_factor", 1.0),
      parkAxis1_(store, "align.axis1", 0.0),
      parkAxis2_(store, "align.axis2", 0.0),
      alignData_(store, "align.data", ""),
      lastMcv_(store, "lastmount.mcv", 0),
      lastMountMode_(store, "lastmount.mmode", 1)
{
}

double PerMountData::speedFineAdjustmentFactor()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return speedFactor_.get();
}

void PerMountData::setSpeedFineAdjustmentFactor(double f)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (speedFactor_.get() == f)
            return;
        speedFactor_.write(f);
    }
    emit speedChanged();
}

bool PerMountData::hasMountIdentity()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return identity_.hasValue();
}

MountIdentity PerMountData::mountIdentity()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return identity_.value();
}

MountMode_::E PerMountData::mountMode() { return mountIdentity().mountMode; }

// No lock of its own; callers hold mutex_. With nothing stored the defaults apply, so only a mount
// reporting version 0 and mode 1 matches at first.
bool PerMountData::matches(const MountIdentity& identity)
{
    return identity.mcVersionNumber() == lastMcv_.get()
        && static_cast<int>(identity.mountMode) == lastMountMode_.get();
}

// The identity is taken over even on a match. On a mismatch the old mount's speed, park and model
// are dropped. The speed is re-read after the drop to see whether the default differs from what
// was read before, e.g. 1.2 stored, then the default 1.0, sets the flag.
bool PerMountData::adopt(const MountIdentity& identity, bool& speedChangedByDrop)
{
    identity_ = identity;
    if (matches(identity))
        return true;
    const double speedBefore = speedFactor_.get();
    speedFactor_.drop();
    parkAxis1_.drop();
    parkAxis2_.drop();
    alignData_.drop();
    lastMcv_.write(identity.mcVersionNumber());
    lastMountMode_.write(static_cast<int>(identity.mountMode));
    speedChangedByDrop = speedFactor_.get() != speedBefore;
    return false;
}

bool PerMountData::initWithMount(const MountIdentity& identity)
{
    // Set by adopt only on a mismatch, so it must start false.
    bool speedReset = false;
    bool same;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        same = adopt(identity, speedReset);
    }
    if (speedReset)
        emit speedChanged();
    mountChanged();
    return same;
}

// speedFactorRead holds the value in effect, including the default, which tellAdopted compares
// against after the take-over.
PerMountDataSnapshot PerMountData::snapshot()
{
    std::lock_guard<std::mutex> lock(mutex_);
    PerMountDataSnapshot s;
    s.identity = identity_;
    s.speedFactor = storedValue(speedFactor_);
    s.parkAxis1 = storedValue(parkAxis1_);
    s.parkAxis2 = storedValue(parkAxis2_);
    s.model = storedValue(alignData_);
    s.lastMcv = storedValue(lastMcv_);
    s.lastMountMode = storedValue(lastMountMode_);
    s.speedFactorRead = speedFactor_.get();
    return s;
}

// Adopts silently; the caller must follow with tellAdopted or restore, or listeners never hear of
// the change.
bool PerMountData::adoptUntold(const MountIdentity& identity)
{
    bool speedReset = false;
    std::lock_guard<std::mutex> lock(mutex_);
    return adopt(identity, speedReset);
}

void PerMountData::tellAdopted(const PerMountDataSnapshot& before)
{
    if (speedFineAdjustmentFactor() != before.speedFactorRead)
        emit speedChanged();
    mountChanged();
}

// The speed is read before and after the put-back, so the signal fires only when the restore
// actually changes it.
void PerMountData::restore(const PerMountDataSnapshot& before)
{
    bool speedBack;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const double speed = speedFactor_.get();
        identity_ = before.identity;
        putBack(speedFactor_, before.speedFactor);
        putBack(parkAxis1_, before.parkAxis1);
        putBack(parkAxis2_, before.parkAxis2);
        putBack(alignData_, before.model);
        putBack(lastMcv_, before.lastMcv);
        putBack(lastMountMode_, before.lastMountMode);
        speedBack = speedFactor_.get() != speed;
    }
    if (speedBack)
        emit speedChanged();
    mountRestored();
}

// Adopting and storing the model happen under one lock, so the drop in adopt cannot land after the
// new model has been written.
void PerMountData::initWithTad(const TransportAlignmentData& tad)
{
    bool speedReset = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        adopt(tad.identity, speedReset);
        storeAlignmentData(tad);
    }
    if (speedReset)
        emit speedChanged();
    mountChanged();
}

Nullable<U_ASTRO_COORD> PerMountData::parkData()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Only the first axis key is checked; both are written and dropped together by setParkData and
    // adopt.
    if (!parkAxis1_.existsInStore())
        return {};
    return U_ASTRO_COORD{parkAxis1_.get(), parkAxis2_.get()};
}

void PerMountData::setParkData(const Nullable<U_ASTRO_COORD>& park)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (park) {
        parkAxis1_.write(park.value().coord1);
        parkAxis2_.write(park.value().coord2);
    } else {
        parkAxis1_.drop();
        parkAxis2_.drop();
    }
}

Nullable<TransportAlignmentData> PerMountData::alignmentData()
{
    // The text is copied under the lock and parsed outside it, so the parse does not hold up other
    // threads.
    std::string text;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        text = alignData_.get();
    }
    if (text.empty())
        return {};
    return TransportAlignmentData::fromString(text, TransportCipherSettings::read(store_.get()));
}

void PerMountData::storeAlignmentData(const TransportAlignmentData& tad)
{
    // A model with no align method and no samples is stored as empty text, which alignmentData
    // answers as no data.
    if (!tad.alignmentData.alignMethod && tad.samples.samples.empty())
        alignData_.write("");
    else
        alignData_.write(tad.toString(TransportCipherSettings::read(store_.get())));
}

void PerMountData::setAlignmentData(const TransportAlignmentData& tad)
{
    std::lock_guard<std::mutex> lock(mutex_);
    storeAlignmentData(tad);
}

std::string PerMountData::alignmentDataText()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return alignData_.get();
}

bool PerMountData::matchMountIdentity(const MountIdentity& identity)
{
    std::lock_guard<std::mutex> lock(mutex_);
    return matches(identity);
}

// Adopts the mount named inside the stored model, so a model of one mount keeps that mount's
// settings and not defaults.
bool PerMountData::loadOnlyMount()
{
    const Nullable<TransportAlignmentData> stored = alignmentData();
    if (!stored)
        return false;
    initWithMount(stored.value().identity);
    return true;
}

}  // namespace Telk
