#pragma once

#include <memory>
#include <mutex>

#include "core/settings/IKVStore.h"
#include "pointing/store/IPerMountData.h"
#include "pointing/store/KVCachedString.h"

namespace Telk {

// Per-mount values in the settings store:
//   "mount.speed_fine_factor" (1.0), "align.axis1", "align.axis2" (park
//   position, 0.0), "align.data" (the model in transport text form, ""),
//   "lastmount.mcv" (0) and "lastmount.mmode" (1): the mount they belong to.
// The adopted identity itself is not persisted. Callable from any thread
// (the axis objects read the speed factor on task threads); listeners and
// signals are called without the lock held.
class PerMountData : public IPerMountData {
    Q_OBJECT
public:
    explicit PerMountData(std::shared_ptr<IKVStore> store, QObject* parent = nullptr);

    double speedFineAdjustmentFactor() override;
    void setSpeedFineAdjustmentFactor(double f) override;
    bool hasMountIdentity() override;
    MountIdentity mountIdentity() override;
    MountMode_::E mountMode() override;
    bool initWithMount(const MountIdentity& identity) override;
    void initWithTad(const TransportAlignmentData& tad) override;
    Nullable<U_ASTRO_COORD> parkData() override;
    void setParkData(const Nullable<U_ASTRO_COORD>& park) override;
    Nullable<TransportAlignmentData> alignmentData() override;
    void setAlignmentData(const TransportAlignmentData& tad) override;
    std::string alignmentDataText() override;
    bool matchMountIdentity(const MountIdentity& identity) override;
    bool loadOnlyMount() override;
    PerMountDataSnapshot snapshot() override;
    bool adoptUntold(const MountIdentity& identity) override;
    void tellAdopted(const PerMountDataSnapshot& before) override;
    void restore(const PerMountDataSnapshot& before) override;

private:
    // Returns whether the mount matched; sets speedWasReset when dropping
    // changed the speed factor. Lock held.
    bool adopt(const MountIdentity& identity, bool& speedChangedByDrop);
    bool matches(const MountIdentity& identity);
    void storeAlignmentData(const TransportAlignmentData& tad);

    std::shared_ptr<IKVStore> store_;
    std::mutex mutex_;
    Nullable<MountIdentity> identity_;
    KVCachedDouble speedFactor_;
    KVCachedDouble parkAxis1_;
    KVCachedDouble parkAxis2_;
    KVCachedString alignData_;
    KVCachedInt lastMcv_;
    KVCachedInt lastMountMode_;
};

}  // namespace Telk
